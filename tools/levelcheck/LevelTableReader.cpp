/*
 * Parses the level table without exceptions and turns what cannot be read into faults beside the
 * levels. A fault in the outer structure ends the reading at once, while a bad field leaves its
 * default in place and the remaining fields are still read. Read makes one RecordReader per entry,
 * and all of them append to the same fault list, so faults come out in table order.
 */
#include "tools/levelcheck/LevelTableReader.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ZemraGame::Content {

namespace {

using nlohmann::json;

bool IsInt32(const json& v) {
    // Unsigned values are tested first, because one beyond the int64_t range would wrap in the
    // signed conversion below and could pass. Floating-point numbers are refused even when whole,
    // such as 3.0.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
    if (!v.is_number_integer()) return false;
    const auto x = v.get<int64_t>();
    return x >= std::numeric_limits<int32_t>::min() && x <= std::numeric_limits<int32_t>::max();
}

// Reads the fields of one entry. It keeps references to the entry and the fault list, so both must
// outlive it. A missing key or a wrong type adds one fault and does not throw.
class RecordReader {
public:
    RecordReader(const json& obj, int32_t level, std::vector<LevelFault>& faults)
        : obj_(obj), level_(level), faults_(faults) {}

    void Int(const char* key, int32_t& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (IsInt32(*v))
            out = v->get<int32_t>();
        else
            Fault(std::string(key) + " is not a 32-bit integer");
    }
    void Bool(const char* key, bool& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        // The numbers 0 and 1 are not taken as booleans.
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Fault(std::string(key) + " is not true or false");
    }
    void IntList(const char* key, std::vector<int32_t>& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_array()) {
            Fault(std::string(key) + " is not an integer array");
            return;
        }
        for (const json& e : *v) {
            if (!IsInt32(e)) {
                Fault(std::string(key) + " is not an integer array");
                // One bad element discards the whole list, so [1, 2, "x"] yields an empty list and
                // a single fault rather than a shortened list.
                out.clear();
                return;
            }
            out.push_back(e.get<int32_t>());
        }
    }

private:
    const json* Find(const char* key) {
        auto it = obj_.find(key);
        if (it == obj_.end()) {
            Fault(std::string(key) + " is missing");
            return nullptr;
        }
        // The pointer refers into the parsed document and is valid only while that lives. A key
        // holding null is found here and then refused by the caller's type check.
        return &*it;
    }
    void Fault(std::string message) { faults_.push_back({level_, std::move(message)}); }

    const json& obj_;
    int32_t level_;
    std::vector<LevelFault>& faults_;
};

}  // namespace

LevelTable LevelTableReader::Read(std::string_view jsonText) {
    LevelTable table;
    // The false argument makes a syntax error return a discarded value instead of throwing.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        table.faults.push_back({0, "not a JSON object"});
        return table;
    }
    auto game = doc.find("smallGameCFG");
    if (game == doc.end() || !game->is_object()) {
        table.faults.push_back({0, "smallGameCFG is missing"});
        return table;
    }
    auto list = game->find("bubbleLevelnfo");
    if (list == game->end() || !list->is_array()) {
        table.faults.push_back({0, "smallGameCFG.bubbleLevelnfo is not an array"});
        return table;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const auto level = static_cast<int32_t>(i + 1);
        // The level is added before the entry is checked, so a broken entry still takes its place
        // and later levels keep their numbers. The reference holds only until the next
        // emplace_back, in the next pass.
        Games::BubbleLevelCFG& cfg = table.levels.emplace_back();
        if (!entry.is_object()) {
            table.faults.push_back({level, "entry is not an object"});
            continue;
        }
        RecordReader read(entry, level, table.faults);
        read.Int("levelID", cfg.levelID);
        read.Bool("isHard", cfg.isHard);
        read.IntList("bubbleData", cfg.bubbleData);
        read.IntList("targetScore", cfg.targetScore);
        read.Int("setlevelShootCount", cfg.setlevelShootCount);
        read.IntList("setShootBubbleTypeID", cfg.setShootBubbleTypeID);
    }
    return table;
}

bool LevelTableReader::ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file sets the fail state on buffer, not on in, so the result is true with empty
    // text, and Read then reports that it is not a JSON object.
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

}  // namespace ZemraGame::Content
