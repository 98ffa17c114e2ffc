#include "src/content/AssetCheckUrl.h"

#include "engine/content/ContentSystem.h"
#include "engine/platform/Log.h"

namespace ZemraGame {

void AssetCheckUrl::SetUrl(const std::string& _url) {
    if (_url.empty()) return;
    assetCheckURL = _url;
    // The content system's remote location: catalogue and files live under this address.
    engine::ContentSystem::Instance().SetRemoteUrl(_url);
    engine::Log::Debug("Set RemoteURL is " + _url);
}

}  // namespace ZemraGame
