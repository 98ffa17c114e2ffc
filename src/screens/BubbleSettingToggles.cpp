/*
 * Binds the three switches to the settings record and carries out their effects. Init gives each
 * icon its stored state, its label and a callback, and a tap comes back through that callback into
 * Switch. Icon slot, Toggle value and kToggles row share one index, so their orders have to stay
 * the same.
 */
#include "src/screens/BubbleSettingToggles.h"

#include <string>

#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/screens/BubbleSettingIcon.h"

namespace ZemraGame {

namespace {

struct ToggleInfo {
    int32_t label;          // text id
    const char* analytics;  // action of the click report
};
constexpr std::array<ToggleInfo, 3> kToggles = {{{49, "sound"}, {48, "music"}, {50, "vibration"}}};

// Maps a switch to its flag inside the record, so reading in Init and writing in Switch use the
// same one. Null for an unknown id.
bool* Field(SettingDataAsset& s, int32_t id) {
    switch (id) {
        case BubbleSettingToggles::Sound:
            return &s.isOpenSound;
        case BubbleSettingToggles::Music:
            return &s.isOpenMusic;
        case BubbleSettingToggles::Vibration:
            return &s.isOpenVibrate;
        default:
            return nullptr;
    }
}

// Without a game manager the id itself becomes the text, such as "49", with font 0.
TextAndFont Localized(int32_t id) {
    if (GameManager* gm = GameManager::Instance()) return gm->GetLocalizationText(id);
    return {std::to_string(id), 0};
}

}  // namespace

SettingDataAsset* BubbleSettingToggles::SettingData() {
    GameManager* gm = GameManager::Instance();
    DataManager* data = gm != nullptr ? gm->GetDataManager() : nullptr;
    return data != nullptr ? data->GetSaveDataAsset<SettingDataAsset>() : nullptr;
}

void BubbleSettingToggles::Init(const Icons& icons, SettingDataAsset* settingData, int32_t from) {
    for (size_t i = 0; i < icons.size(); ++i) {
        if (icons[i] == nullptr) continue;
        const auto id = static_cast<int32_t>(i);
        bool* field = settingData != nullptr ? Field(*settingData, id) : nullptr;
        // The callback keeps the raw record pointer, so the record must outlive the icon's use of
        // it. A missing record shows the switch as off.
        icons[i]->Init(
            id, field != nullptr && *field,
            [settingData, from](int32_t which, bool isOpen) { Switch(settingData, which, isOpen, from); },
            Localized(kToggles[i].label));
    }
}

void BubbleSettingToggles::Switch(SettingDataAsset* settingData, int32_t id, bool isOpen, int32_t from) {
    // Checked before `id` is used as an index into kToggles below.
    if (id < 0 || id >= static_cast<int32_t>(kToggles.size())) return;
    // Stored before the manager is looked up, so the choice is kept even when there is none, and
    // the audio calls below run with the new value in place.
    if (settingData != nullptr)
        if (bool* field = Field(*settingData, id)) *field = isOpen;
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) return;
    if (SDKManager* sdk = gm->GetSDKManager())
        sdk->LogClickEventWithPage("setting", "content", kToggles[static_cast<size_t>(id)].analytics,
                                   {{"from", from}, {"status", isOpen ? 1 : 0}});
    if (id == Music) {
        if (isOpen) {
            gm->PlayBGM();
        } else {
            gm->StopBGM();
            gm->UpdateAudioState();
        }
    }
    gm->CommonClickAudio();
}

void BubbleSettingToggles::SetLocalized(engine::Text* text, int32_t id) {
    if (text == nullptr) return;
    auto [value, font] = Localized(id);
    text->SetText(std::move(value));
    text->fontIndex = font;
}

}  // namespace ZemraGame
