#include "engine/ui/UIDrawer.h"

#include "engine/render/Renderer.h"

namespace engine {

std::vector<DrawItem> UIDrawer::Collect() const {
    auto roots = DrawList::LoadedRoots();
    return DrawList::Build(roots, sortingLayers);
}

void UIDrawer::Draw(Renderer& renderer) {
    for (const DrawItem& item : Collect())
        item.graphic->Draw(renderer, item.state);
}

bool UIDrawer::RenderFrame(Renderer& renderer, const std::optional<std::filesystem::path>& screenshot,
                           std::string* error) {
    renderer.BeginFrame(clearColor);
    Draw(renderer);
    bool ok = true;
    if (screenshot) ok = renderer.SaveScreenshot(*screenshot, error);
    renderer.EndFrame();
    return ok;
}

}  // namespace engine
