#pragma once
// Where the game was loaded from: in a browser, the page's address without its file name, query
// or fragment (its folder, ending in '/'), so that what is served beside the page is found there.
// A program started from disk has none: empty.
#include <string>

namespace engine::PageFolder {

std::string Address();

}  // namespace engine::PageFolder
