#pragma once
// The browser's back (a phone's back button, the back gesture) as the back key, through the
// same input as Escape: the page keeps one history entry of its own in front, so going back
// stays on the page and reaches the game instead.
namespace engine::web {

// Once; later calls do nothing.
void RouteBrowserBackToBackKey();

}  // namespace engine::web
