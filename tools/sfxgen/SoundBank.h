#pragma once
// Every clip of the game's audio table: its sound id, the clip name the configuration maps the id
// to (the file is "<name>.wav"; the names are those levelgen writes into DataConfig.json), what it
// sounds like, and how to make it.
#include <functional>
#include <string>
#include <vector>

#include "tools/sfxgen/Signal.h"

namespace sfxgen {

struct BankEntry {
    int id;
    std::string name;
    std::string playedWhen;
    std::string sound;
    std::function<Signal()> make;
};

class SoundBank {
public:
    // In id order.
    static const std::vector<BankEntry>& Entries();
};

}  // namespace sfxgen
