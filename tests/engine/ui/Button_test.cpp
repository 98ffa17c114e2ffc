/*
 * Sends taps through the UI fixture and checks which click listeners of a button run. Clicks reach
 * the listeners in the order they were added, unless the button or a group above it is switched
 * off. A copied button keeps its hit area but starts with no listeners.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using engine::Button;
using engine::GameObject;

namespace {

class ButtonTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Built without a hit area, so the taps in these tests work only because the button adds
        // one.
        object = Box("btn_Close", canvas, 100, 100, 200, 100, /*hitTestable=*/false);
        button = object->AddComponent<Button>();
    }
    GameObject* object = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, ListenersRunInOrderAndCanBeRemoved) {
    std::vector<int> calls;
    button->onClick.AddListener([&] { calls.push_back(1); });
    // The returned id is what RemoveListener needs later.
    int second = button->onClick.AddListener([&] { calls.push_back(2); });
    Tap({150, 150});  // a button gets its hit area by itself
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    button->onClick.RemoveListener(second);
    Tap({150, 150});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));

    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { calls.push_back(3); });
    Tap({150, 150});
    Tap({500, 500});  // missed
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 3}));
}

TEST_F(ButtonTest, NotInteractableButtonsIgnoreClicks) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    // The button's own flag is still true here; the result also depends on the group on its parent
    // canvas.
    EXPECT_FALSE(button->IsInteractable());
    Tap({150, 150});
    EXPECT_EQ(clicks, 0) << "an input group above switches the button off";

    group->interactable = true;
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CopiesStartWithoutTheTemplatesListeners) {
    int originalClicks = 0;
    button->onClick.AddListener([&] { ++originalClicks; });
    auto* copy = GameObject::Instantiate(*object, canvas);
    // Moved away from the original, so a tap at (650, 650) hits the copy alone.
    copy->transform().SetAnchoredPosition({600, 600});
    auto* copied = copy->GetComponent<Button>();
    int copyClicks = 0;
    copied->onClick.AddListener([&] { ++copyClicks; });

    Tap({650, 650});
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(originalClicks, 0);
    // The copy must end up with one hit area, not a copied one plus another added by its button.
    EXPECT_EQ(copy->GetComponents<engine::RaycastTarget>().size(), 1u);
}

}  // namespace
