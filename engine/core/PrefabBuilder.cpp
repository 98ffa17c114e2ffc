#include "engine/core/PrefabBuilder.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Deeper trees than this are hostile or broken data, not layouts.
constexpr int kMaxDepth = 64;

// Values a float cannot hold keep the default: templates that skipped the load-time check
// (built from a folder, or by a test) still never put an infinity into layout or physics.
bool ReadVec2(const nlohmann::json& j, const char* key, Vector2& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 2) return false;
    auto x = fields::NumberAs<float>((*it)[0]), y = fields::NumberAs<float>((*it)[1]);
    if (!x || !y) return false;
    out = {*x, *y};
    return true;
}

void ReadRect(const nlohmann::json& r, RectTransform& t) {
    if (!r.is_object()) return;
    ReadVec2(r, "anchorMin", t.anchorMin);
    ReadVec2(r, "anchorMax", t.anchorMax);
    ReadVec2(r, "pivot", t.pivot);
    ReadVec2(r, "size", t.sizeDelta);
    Vector2 v;
    if (ReadVec2(r, "pos", v)) t.SetAnchoredPosition(v);
    if (ReadVec2(r, "offsetMin", v)) t.SetOffsetMin(v);
    if (ReadVec2(r, "offsetMax", v)) t.SetOffsetMax(v);
    if (ReadVec2(r, "scale", v)) t.localScale = {v.x, v.y, 1.f};
    if (auto it = r.find("rot"); it != r.end())
        if (auto rot = fields::NumberAs<float>(*it)) t.localRotationZ = *rot;
}

// A missing or non-boolean "active" means active, so damaged data never throws.
bool ReadActive(const nlohmann::json& j) {
    auto it = j.find("active");
    return it == j.end() || !it->is_boolean() || it->get<bool>();
}

}  // namespace

bool PrefabBuilder::ActiveFlag(const nlohmann::json& data) {
    return ReadActive(data);
}

GameObject* PrefabBuilder::Build(const nlohmann::json& data, GameObject* parent, bool activate) {
    if (!data.is_object()) {
        Log::Error("template is not an object");
        return nullptr;
    }
    GameObject* root = BuildNode(data, parent, 0);
    if (root == nullptr) return nullptr;
    // With an active parent this one call wakes the finished tree, parents before children.
    if (activate) root->SetActive(ReadActive(data));
    return root;
}

GameObject* PrefabBuilder::BuildNode(const nlohmann::json& data, GameObject* parent, int depth) {
    // The root is depth 0, so 65 levels pass. A node at depth 65 is dropped with its subtree, and
    // the rest of the template is still built.
    if (depth > kMaxDepth) {
        Log::Error("template nests too deep");
        return nullptr;
    }
    std::string name = "GameObject";
    if (auto it = data.find("name"); it != data.end() && it->is_string()) name = it->get<std::string>();
    GameObject* obj = GameObject::Create(name, parent);
    obj->SetActive(false);  // woken once the whole tree is in place
    if (auto it = data.find("layer"); it != data.end() && it->is_string())
        obj->SetLayer(it->get<std::string>());
    if (auto it = data.find("rect"); it != data.end()) ReadRect(*it, obj->transform());
    if (auto it = data.find("components"); it != data.end() && it->is_array()) {
        for (auto& c : *it) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Log::Error("template component without a type on " + name);
                continue;
            }
            ComponentRegistry::Instance().Add(*obj, c["type"].get<std::string>(), c);
        }
    }
    if (auto it = data.find("children"); it != data.end() && it->is_array()) {
        for (auto& child : *it) {
            if (!child.is_object()) continue;
            GameObject* built = BuildNode(child, obj, depth + 1);
            // Sets just the child's own flag, since obj is still inactive; the hooks come when the
            // root is switched on.
            if (built != nullptr) built->SetActive(ReadActive(child));
        }
    }
    return obj;
}

}  // namespace engine
