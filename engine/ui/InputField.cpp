/*
 * Holds one line of UTF-8 text that is edited at its end. Insert and Backspace build a whole new
 * string and pass it to SetText; each change ends in Apply, which cuts, compares, stores,
 * refreshes the display and then notifies. Focus isn't kept here: the field asks the EventSystem
 * whether it is the focused one.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool IsContinuation(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

// Byte length of the first `limit` UTF-8 characters of `s`.
size_t PrefixBytes(std::string_view s, int limit) {
    int chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // Stops at the lead byte of the first character past the limit, so none is split. In "aéb"
        // with limit 2, 'b' starts at byte 3, and 3 is returned.
        if (chars == limit) return i;
        ++chars;
    }
    return s.size();
}

}  // namespace

void InputField::SetText(std::string text) {
    Apply(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
    Apply(std::move(text), false);
}

void InputField::Apply(std::string text, bool notify) {
    if (characterLimit > 0) text.resize(PrefixBytes(text, characterLimit));
    // Typing into a full field ends here, because the cut text equals the old one: no refresh and
    // no notice.
    if (text == text_) return;
    text_ = std::move(text);
    UpdateDisplay();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateDisplay() {
    if (textComponent != nullptr) textComponent->SetText(text_);
    if (placeholder != nullptr && placeholder->activeSelf() != text_.empty())
        placeholder->SetActive(text_.empty());
}

bool InputField::isFocused() const {
    return EventSystem::Instance().focused() == this;
}

void InputField::ActivateInputField() {
    if (IsInteractable()) EventSystem::Instance().SetFocus(this);
}

void InputField::DeactivateInputField() {
    // Unlike activation, this doesn't ask IsInteractable, so a field that has just been disabled
    // can still give up the focus.
    if (isFocused()) EventSystem::Instance().SetFocus(nullptr);
}

bool InputField::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsAllowInteraction(*gameObject());
}

void InputField::Insert(std::string_view utf8) {
    std::string typed;
    for (char ch : utf8) {
        // A plain char may be signed, which would make the bytes of "é" negative and drop them as
        // control characters. Unsigned, all bytes of multi-byte characters are 0x80 or more and
        // pass.
        auto u = static_cast<unsigned char>(ch);
        if (u >= 0x20 && u != 0x7F) typed.push_back(ch);
    }
    if (!typed.empty()) SetText(text_ + typed);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t end = text_.size() - 1;
    // Steps back over continuation bytes to the lead byte. "aé" has three bytes, so end goes from
    // 2 to 1 and "a" remains.
    while (end > 0 && IsContinuation(text_[end]))
        --end;
    SetText(text_.substr(0, end));
}

void InputField::Awake() {
    if (gameObject()->GetComponent<RaycastTarget>() == nullptr) gameObject()->AddComponent<RaycastTarget>();
    // A pointer that is already set wins over its path. A path that finds nothing leaves null,
    // which UpdateDisplay skips.
    if (textComponent == nullptr && !textComponentPath.empty())
        if (auto* o = gameObject()->Find(textComponentPath)) textComponent = o->GetComponent<Text>();
    if (placeholder == nullptr && !placeholderPath.empty()) placeholder = gameObject()->Find(placeholderPath);
    UpdateDisplay();
}

void InputField::OnCloned(const CloneMap& map) {
    if (textComponent != nullptr) {
        // The text component is remapped through its owning object and then looked up again on the
        // copy; without a copy it becomes null.
        GameObject* copy = Remap(map, textComponent->gameObject());
        textComponent = copy != nullptr ? copy->GetComponent<Text>() : nullptr;
    }
    placeholder = Remap(map, placeholder);
}

void InputField::OnDisable() {
    // Keeps a disabled field from staying the focused one.
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == 0) ActivateInputField();
}

}  // namespace engine
