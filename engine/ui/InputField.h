#pragma once
// A one-line text field. A click focuses it; while focused it takes typed text and Backspace;
// Return, Escape or a press elsewhere ends the edit.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Text;

class InputField : public Cloneable<InputField>, public IPointerClickHandler {
public:
    // Characters (not bytes) the field holds at most; 0 for no limit.
    int characterLimit = 0;
    bool interactable = true;
    // Shows the text; the placeholder is shown only while the text is empty.
    Text* textComponent = nullptr;
    GameObject* placeholder = nullptr;
    // Templates name them by path below the field; resolved on waking.
    std::string textComponentPath, placeholderPath;
    ListenerList<const std::string&> onValueChanged;
    ListenerList<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; notifies onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const;
    void ActivateInputField();
    // Ends the edit (onEndEdit) when focused.
    void DeactivateInputField();
    bool IsInteractable() const;

    // Typing while focused: control characters are dropped, the limit is kept.
    void Insert(std::string_view utf8);
    // Removes the last character.
    void Backspace();

    void Awake() override;
    void OnCloned(const CloneMap& map) override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    friend class EventSystem;
    void OnFocusLost() { onEndEdit.Invoke(text_); }
    void Apply(std::string text, bool notify);
    void UpdateDisplay();

    std::string text_;
};

}  // namespace engine
