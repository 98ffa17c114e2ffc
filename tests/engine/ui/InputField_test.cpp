/*
 * Drives a text field with taps, typed text and key presses and checks its content, its focus and
 * the notices it sends. The listeners added in SetUp collect each changed text and each finished
 * edit, and the tests compare these sequences.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/InputField.h"

using engine::InputEvent;
using engine::InputField;

namespace {

class InputFieldTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Box("background", canvas, 0, 0, 1080, 1920);
        // Box adds no RaycastTarget here, yet taps at (200, 850) must still reach the field and
        // not the background behind it.
        field = Box("input", canvas, 100, 800, 800, 100, false)->AddComponent<InputField>();
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }
    void Type(const std::string& text) { Step(InputEvent::Typed(text)); }
    void Key(const std::string& name) { Step(InputEvent::KeyPress(name)); }

    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ClickFocusesAndTypingEdits) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Tap({200, 850});
    EXPECT_TRUE(field->isFocused());
    Type("Ok");
    Type("\n\t!");  // control characters are dropped
    Key("Backspace");
    Key("Return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"Ok", "Ok!", "Ok"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Ok"}));
}

TEST_F(InputFieldTest, LimitCountsCharactersNotBytes) {
    field->characterLimit = 3;
    field->ActivateInputField();
    Type("Пр");
    // Only one more character fits, so the second letter typed here is dropped. Each of these
    // letters takes two bytes in UTF-8.
    Type("ив");
    EXPECT_EQ(field->text(), "При");
    Key("Backspace");
    EXPECT_EQ(field->text(), "Пр") << "a whole character goes, not one byte of it";
    field->SetText("建议很好");
    EXPECT_EQ(field->text(), "建议很");
}

TEST_F(InputFieldTest, PressingElsewhereOrHidingEndsTheEdit) {
    Tap({200, 850});
    Type("a");
    // Focus goes on the press itself, before the release.
    Press({500, 300});
    EXPECT_FALSE(field->isFocused());
    Release({500, 300});
    Tap({200, 850});
    // The field kept its "a" from the first edit, so hiding it ends a second edit with the same
    // text.
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"a", "a"}));
}

}  // namespace
