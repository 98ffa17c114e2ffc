/*
 * Builds one tall sheet that shows bubbles, covers, tools, effects and widgets side by side, made
 * from JSON templates in a folder. BuildGallery makes a short-lived GallerySheet, whose Build
 * registers the component types, creates the canvas and fills it section by section from top to
 * bottom. Sections place templates through Spawn and label them through Caption; what has to
 * repeat gets a GalleryLoop whose steps switch objects off and on or start named clips. Those
 * steps outlive the sheet, so they hold object pointers and copied strings, never the sheet
 * itself.
 */
#include "src/app/Gallery.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/content/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/core/TemplateCheck.h"
#include "engine/platform/Log.h"
#include "engine/platform/WholeFile.h"
#include "engine/render/DesignCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputComponents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "src/app/GalleryLoop.h"
#include "src/board/BubbleBaseType.h"
#include "src/config/ConfigManager.h"
#include "src/shooting/ShootingComponents.h"

namespace ZemraGame {
namespace {

namespace fs = std::filesystem;

// The sheet is laid out in design units; objects are placed in world space.
engine::Vector3 AtDesign(engine::Vector2 design) {
    const engine::Vector2 w = engine::DesignSpace::DesignToWorld(design);
    return {w.x, w.y, 0.f};
}
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Games::BubbleBaseType;

// The sheet's size in design units. y grows upwards, so the sections start near kHeight and
// subtract their way down.
constexpr float kWidth = 1080.f;
constexpr float kHeight = 1920.f;
// The track the pieces and effects play their named animations on.
constexpr int kEffectTrack = 1;

const Color kBackground = Color::FromBytes(22, 26, 48);
const Color kPanel = Color::FromBytes(255, 255, 255, 14);
const Color kHeading = Color::FromBytes(255, 214, 102);
const Color kCaption = Color::FromBytes(196, 204, 230);

int Code(BubbleBaseType t) {
    return static_cast<int>(t);
}

std::string PictureOf(int code) {
    return "Bubble_" + std::to_string(code);
}

// Every skeletal animation of an effect's tree that knows `name` plays it: effects made of
// several rigs (the lock and its chain, a star and its rays) move together that way.
void PlayAll(GameObject* root, const std::string& name, bool loop) {
    std::vector<engine::SkeletonGraphic*> skeletons;
    root->GetComponentsInChildren(skeletons, true);
    // A rig without the clip is left as it is, so the name may be known to just a part of the
    // tree.
    for (auto* s : skeletons)
        if (s->AnimationState().HasClip(name)) s->AnimationState().SetAnimation(kEffectTrack, name, loop);
}

// Like PlayAll, but puts the clip behind the one on the track: after doublelockToLock has played
// once, the queued lock_Normal loop takes over.
void QueueAll(GameObject* root, const std::string& name, bool loop) {
    std::vector<engine::SkeletonGraphic*> skeletons;
    root->GetComponentsInChildren(skeletons, true);
    for (auto* s : skeletons)
        if (s->AnimationState().HasClip(name))
            s->AnimationState().AddAnimation(kEffectTrack, name, loop, 0.f);
}

// Starts the timelines of a pooled effect again, the way taking it from its pool does.
void Replay(GameObject* effect) {
    effect->SetActive(false);
    effect->SetActive(true);
}

void Tint(GameObject* root, Color tint) {
    std::vector<engine::Image*> images;
    root->GetComponentsInChildren(images, true);
    // Alpha is kept from the image, so the parts of an effect stay as transparent as the template
    // made them.
    for (auto* image : images)
        image->color = {tint.r, tint.g, tint.b, image->color.a};
}

// Holds what the sections share while the sheet is laid out: the template cache, the root object
// and the kind colours. Build sets root_ before any section runs, and the helpers that create
// panels, captions and pieces rely on it. Positions passed to the helpers are design coordinates
// on the whole sheet, also when a parent is given.
class GallerySheet {
public:
    explicit GallerySheet(fs::path folder) : folder_(std::move(folder)) {}

    GameObject* Build();

private:
    const nlohmann::json* Template(const std::string& name);
    GameObject* Spawn(const std::string& name, GameObject* parent, Vector2 at, float scale = 1.f);
    GameObject* Panel(Vector2 center, Vector2 size, bool clip);
    void Caption(const std::string& text, Vector2 center, float width, int fontSize = 18,
                 Color color = kCaption, int fontIndex = 0);
    void Heading(const std::string& text, float y);
    GameObject* Piece(int type1, int type2, int type4, Vector2 at, float scale = 1.f,
                      GameObject* parent = nullptr);
    GalleryLoop* Loop(GameObject* owner, float period, float delay);

    void Kinds();
    void CoversToolsAndLooks();
    void Effects();
    void Widgets();
    void SwallowDemo(int column, float y);

    // One effect cell of the effects grid.
    GameObject* Cell(int column, float y, const std::string& caption);
    void TimelineEffect(int column, float y, const std::string& name, float scale, float period, float delay);
    void SkeletalEffect(int column, float y, const std::string& name, const std::string& animation,
                        float scale, float period, float delay, float rotation = 0.f, Vector2 offset = {});

    fs::path folder_;
    // Parsed templates by name; an entry that is not an object marks a template that could not be
    // used.
    std::map<std::string, nlohmann::json> templates_;
    GameObject* root_ = nullptr;
    ConfigManager colours_;  // only its default kind colours are read
};

const nlohmann::json* GallerySheet::Template(const std::string& name) {
    // A name asked for before is answered from the cache, failures included, so a bad template is
    // read and logged once.
    if (auto it = templates_.find(name); it != templates_.end())
        return it->second.is_object() ? &it->second : nullptr;
    nlohmann::json data;
    std::string text, why;
    // Parsing with exceptions off turns broken JSON into a discarded value, which fails is_object
    // below just as an unread file does.
    if (engine::ReadWholeFile(folder_ / (name + ".json"), engine::ContentCatalog::kMaxFileBytes, text, why))
        data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_object())
        if (auto fault = engine::TemplateCheck::FirstFault(data)) {
            engine::Log::Error("gallery: template " + name + " refused: " + *fault);
            data = nullptr;
        }
    if (!data.is_object()) engine::Log::Warning("gallery: no usable template " + name);
    // Stored even when unusable. Map entries do not move when others are added, so the returned
    // pointer stays good for the sheet's lifetime.
    auto& stored = templates_[name] = std::move(data);
    return stored.is_object() ? &stored : nullptr;
}

// Builds a template under parent and places it at a sheet position, not one relative to the
// parent. Returns null when the template is unusable, and callers then leave a gap and go on.
GameObject* GallerySheet::Spawn(const std::string& name, GameObject* parent, Vector2 at, float scale) {
    const nlohmann::json* data = Template(name);
    if (data == nullptr) return nullptr;
    GameObject* obj = engine::PrefabBuilder::Build(*data, parent);
    if (obj == nullptr) return nullptr;
    auto& t = obj->transform();
    // Both anchors at the parent's centre make the object keep its own size instead of stretching
    // with the parent.
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.SetPosition(AtDesign(at));
    t.localScale = {scale, scale, 1.f};
    return obj;
}

GameObject* GallerySheet::Panel(Vector2 center, Vector2 size, bool clip) {
    GameObject* panel = GameObject::Create("Panel", root_);
    panel->transform().sizeDelta = size;
    panel->transform().SetPosition(AtDesign(center));
    auto* image = panel->AddComponent<engine::Image>();
    image->color = kPanel;
    image->raycastTarget = false;
    if (clip) panel->AddComponent<engine::RectMask2D>();
    return panel;
}

void GallerySheet::Caption(const std::string& text, Vector2 center, float width, int fontSize, Color color,
                           int fontIndex) {
    GameObject* go = GameObject::Create("txt_" + text.substr(0, text.find('\n')), root_);
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    // The height follows the line count, as wrapping is off: two lines at size 14 get 14 * 1.4 * 2
    // = 39.2 units.
    go->transform().sizeDelta = {width, fontSize * 1.4f * static_cast<float>(lines)};
    go->transform().SetPosition(AtDesign(center));
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontIndex = fontIndex;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->wrap = false;
    label->raycastTarget = false;
}

void GallerySheet::Heading(const std::string& text, float y) {
    Caption(text, {kWidth * 0.5f, y}, kWidth - 40.f, 30, kHeading);
}

// Gives owner a repeating timer, to which the caller adds steps at times within period. The owner
// is a cell, row or piece that its own steps do not switch off; an effect that is hidden and shown
// is driven from the panel around it.
GalleryLoop* GallerySheet::Loop(GameObject* owner, float period, float delay) {
    auto* loop = owner->AddComponent<GalleryLoop>();
    loop->period = period;
    loop->delay = delay;
    return loop;
}

// A board piece for a cell's kind codes, as the factory would set its three layers.
GameObject* GallerySheet::Piece(int type1, int type2, int type4, Vector2 at, float scale,
                                GameObject* parent) {
    // Three kinds have a template of their own; the others share bubbleModel and differ by their
    // pictures.
    const char* templ = type1 == Code(BubbleBaseType::Diamond)     ? "bubble_Diamond"
                        : type1 == Code(BubbleBaseType::BlackHole) ? "bubble_BlackHole"
                        : type1 == Code(BubbleBaseType::Snipe)     ? "bubble_Snipe"
                                                                   : "bubbleModel";
    GameObject* piece = Spawn(templ, parent != nullptr ? parent : root_, at, scale);
    if (piece == nullptr) return nullptr;
    const bool lock = type4 == Code(BubbleBaseType::Lock) || type4 == Code(BubbleBaseType::DoubleLock);
    // A lock's code becomes 0 here, which hides the fourth layer, because the lock is drawn by the
    // animated effect added below. Codes 1, 101 and 0 show Bubble_1 and Bubble_101 and hide layer
    // four.
    const std::pair<const char*, int> layers[] = {
        {"img_BubbleSprite1", type1}, {"img_BubbleSprite2", type2}, {"img_BubbleSprite4", lock ? 0 : type4}};
    for (auto [name, code] : layers) {
        GameObject* layer = piece->Find(name);
        if (layer == nullptr) continue;
        // An empty layer draws nothing, whatever picture the template holds.
        layer->SetActive(code != 0);
        if (auto* image = layer->GetComponent<engine::Image>(); image != nullptr && code != 0)
            image->SetSprite(PictureOf(code));
    }
    if (lock) {
        if (GameObject* contain = piece->Find("rect_Contain"))
            if (GameObject* lockEffect = Spawn("effect_Lock", contain, {0.f, 0.f})) {
                // Spawn put the effect at a sheet position; this moves it onto its container,
                // wherever the piece itself stands.
                lockEffect->transform().SetLocalPosition({0.f, 0.f, 0.f});
                PlayAll(lockEffect, type4 == Code(BubbleBaseType::Lock) ? "lock_Normal" : "doublelock_Normal",
                        true);
            }
    }
    return piece;
}

GameObject* GallerySheet::Build() {
    // The component types must be registered before the first template is built, since templates
    // name their components by type.
    engine::RegisterGraphicComponents();
    engine::RegisterInputComponents();
    engine::RegisterAnimComponents();
    Games::RegisterShootingComponents();
    std::error_code ec;
    // Pictures are looked for beside the template folder: a folder named prefabs leads to sprites
    // next to it. The error_code overload makes a missing folder count as absent instead of
    // throwing. folder_ has to come without a trailing separator, or parent_path would return the
    // folder itself.
    if (fs::path sprites = folder_.parent_path() / "sprites"; fs::is_directory(sprites, ec))
        engine::SpriteLibrary::Instance().AddSearchFolder(sprites);

    root_ = GameObject::Create("Gallery");
    root_->AddComponent<engine::Canvas>();
    GameObject* background = GameObject::Create("Background", root_);
    // Anchors on opposite corners with no size of its own make the background cover the whole
    // canvas. It is created before the sections, which lie on top of it.
    background->transform().anchorMin = {0.f, 0.f};
    background->transform().anchorMax = {1.f, 1.f};
    background->transform().sizeDelta = {0.f, 0.f};
    auto* fill = background->AddComponent<engine::Image>();
    fill->color = kBackground;
    fill->raycastTarget = false;

    Caption("Gallery", {kWidth * 0.5f, kHeight - 32.f}, 600.f, 40, Color::White());
    Kinds();
    CoversToolsAndLooks();
    Effects();
    Widgets();
    return root_;
}

// Row pitch of the piece rows and the spacing of their columns.
constexpr float kPieceRow = 122.f;
constexpr float kKindsTop = kHeight - 84.f;  // the heading; the rows follow
constexpr float kPieceColumn = 96.f;
// Pictures are 128 wide around a 96 ball; a little smaller keeps neighbours apart.
constexpr float kPieceScale = 0.85f;

// Centres count columns on the sheet: ten columns have centres from 108 to 972, eleven from 60 to
// 1020.
float PieceX(int column, int count) {
    return kWidth * 0.5f + (column - (count - 1) * 0.5f) * kPieceColumn;
}

void GallerySheet::Kinds() {
    float y = kKindsTop;
    Heading("Bubble kinds", y);
    y -= 66.f;
    // Colours, metal, diamond, black hole and snipe.
    const char* names[] = {"Red",  "Yellow", "Blue",    "Green",     "Purple",
                           "Cyan", "Metal",  "Diamond", "BlackHole", "Snipe"};
    // The names are in the order of the codes, so index i carries code i + 1. A snipe needs a
    // second layer for its target, here S_Red; the other kinds leave that layer hidden.
    for (int i = 0; i < 10; ++i) {
        const int code = i + 1;
        const int second = code == Code(BubbleBaseType::Snipe) ? Code(BubbleBaseType::S_Red) : 0;
        Piece(code, second, 0, {PieceX(i, 10), y}, kPieceScale);
        Caption(std::to_string(code) + " " + names[i], {PieceX(i, 10), y - 60.f}, kPieceColumn, 15);
    }
    // The double-colour partners, each on another colour so both show.
    y -= kPieceRow;
    const int doubles[][2] = {{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}, {6, 106}};
    for (int i = 0; i < 6; ++i) {
        Piece(doubles[i][0], doubles[i][1], 0, {PieceX(i, 11), y}, kPieceScale);
        Caption(std::to_string(doubles[i][0]) + "+" + std::to_string(doubles[i][1]),
                {PieceX(i, 11), y - 60.f}, kPieceColumn, 15);
    }
    // Snipes hunting each colour (second layer 107-112).
    for (int i = 0; i < 5; ++i) {
        // Second layers 108 to 112. The first of the range, 107, stands in the next row, as five
        // columns are free here.
        Piece(Code(BubbleBaseType::Snipe), 107 + i + 1, 0, {PieceX(6 + i, 11), y}, kPieceScale);
        Caption("10+" + std::to_string(108 + i), {PieceX(6 + i, 11), y - 60.f}, kPieceColumn, 15);
    }
}

void GallerySheet::CoversToolsAndLooks() {
    // The row after the two of Kinds: 1836 - 66 - 2 * 122 = 1526. The sections recompute their
    // start instead of handing y on, so adding a row in Kinds means changing this and Effects.
    float y = kKindsTop - 66.f - 2 * kPieceRow;
    // Covers over a normal bubble, then the tools with their idle looks.
    const std::pair<int, const char*> covers[] = {
        {301, "Lock"}, {302, "Double"}, {303, "Mucus"}, {304, "Water"}, {305, "Ice"}};
    // Columns 0 to 4 hold the covers, each over another colour; column 5 stays empty to part them
    // from the tools at 6 to 9.
    for (int i = 0; i < 5; ++i) {
        Piece(i + 1, 0, covers[i].first, {PieceX(i, 11), y}, kPieceScale);
        Caption(std::to_string(covers[i].first) + " " + covers[i].second, {PieceX(i, 11), y - 60.f},
                kPieceColumn, 15);
    }
    const std::pair<const char*, const char*> tools[] = {{"bubble_Bomb", "Bomb"},
                                                         {"bubble_Thunder", "Thunder"},
                                                         {"bubble_RainBow", "RainBow"},
                                                         {"tool_Rocket", "Rocket"}};
    for (int i = 0; i < 4; ++i) {
        Spawn(tools[i].first, root_, {PieceX(6 + i, 11), y}, kPieceScale);
        Caption(tools[i].second, {PieceX(6 + i, 11), y - 60.f}, kPieceColumn, 15);
    }
    Piece(Code(BubbleBaseType::Snipe), Code(BubbleBaseType::S_Red), 0, {PieceX(10, 11), y}, kPieceScale);
    Caption("10+107", {PieceX(10, 11), y - 60.f}, kPieceColumn, 15);

    // The six shakes, the highlight and the tutorial marker.
    y -= kPieceRow;
    const char* shakes[] = {"ShakeBubble_R",  "ShakeBubble_L",  "ShakeBubble_RT",
                            "ShakeBubble_LT", "ShakeBubble_RB", "ShakeBubble_LB"};
    for (int i = 0; i < 6; ++i) {
        GameObject* piece = Piece(i % 6 + 1, 0, 0, {PieceX(i, 11), y}, kPieceScale);
        if (piece == nullptr) continue;
        auto* animator = piece->GetComponent<engine::Animator>();
        std::string trigger = shakes[i];
        // The animator may be missing, so the step checks it; the loop is made either way. Growing
        // delays of 0.1 s let the six pieces shake in turn.
        Loop(piece, 1.0f, 0.1f * i)->AddStep(0.f, [animator, trigger] {
            if (animator != nullptr) animator->SetTrigger(trigger);
        });
        // Skips the 12 characters of ShakeBubble_, so ShakeBubble_RT is labelled shake RT.
        Caption(std::string("shake ") + (shakes[i] + 12), {PieceX(i, 11), y - 60.f}, kPieceColumn, 15);
    }
    if (GameObject* lit = Piece(3, 0, 0, {PieceX(7, 11), y}, kPieceScale))
        if (GameObject* light = lit->Find("img_BubbleSpriteEffect")) light->SetActive(true);
    Caption("highlight", {PieceX(7, 11), y - 60.f}, kPieceColumn, 15);
    if (GameObject* guided = Piece(1, 0, 0, {PieceX(8, 11), y}, kPieceScale))
        if (GameObject* mark = guided->Find("obj_NewGuideEffect")) mark->SetActive(true);
    Caption("guide", {PieceX(8, 11), y - 60.f}, kPieceColumn, 15);
    // A flying shot with its trail.
    nlohmann::json swing = {
        {"name", "TrailDemo"},
        {"components",
         {{{"type", "SkeletonGraphic"},
           {"startingAnimation", "swing"},
           {"loop", true},
           {"clips",
            {{{"name", "swing"},
              {"duration", 1.6},
              {"curves",
               {{"y", {{0, -14}, {0.8, 14}, {1.6, -14}}}, {"x", {{0, -30}, {0.8, 30}, {1.6, -30}}}}}}}}}}},
        {"children", {{{"name", "Skeleton"}}}}};
    // The swing comes from JSON written here, so it does not go through Template and its check.
    // Its first and last keys are equal, which lets the 1.6 s loop run on without a jump. The shot
    // hangs below the Skeleton node that the clip moves.
    if (GameObject* demo = engine::PrefabBuilder::Build(swing, root_)) {
        demo->transform().SetPosition(AtDesign({(PieceX(9, 11) + PieceX(10, 11)) * 0.5f, y + 16.f}));
        if (GameObject* shot = Spawn("bubbleModel", demo->Find("Skeleton"), {0.f, 0.f}, 0.6f)) {
            shot->transform().SetLocalPosition({0.f, 0.f, 0.f});
            for (const char* layer : {"img_BubbleSprite2", "img_BubbleSprite4"})
                if (GameObject* g = shot->Find(layer)) g->SetActive(false);
            if (GameObject* s = shot->Find("img_BubbleSprite1"))
                s->GetComponent<engine::Image>()->SetSprite(PictureOf(3));
            if (GameObject* trail = shot->Find("BubbleTrail")) {
                // colors counts from 0 while kind codes start at 1, so index 2 goes with picture
                // 3.
                Tint(trail, colours_.colors[2]);
                trail->SetActive(true);
            }
        }
    }
    Caption("trail", {(PieceX(9, 11) + PieceX(10, 11)) * 0.5f, y - 60.f}, kPieceColumn * 2, 15);
}

// The effects grid: six columns of square cells.
constexpr float kCell = 170.f;
constexpr float kCellPitch = 176.f;

float CellX(int column) {
    // 2.5 is the middle of columns 0 to 5, which puts the centres at 100 to 980.
    return kWidth * 0.5f + (column - 2.5f) * kCellPitch;
}

// Makes the clipped panel and its caption. The caption hangs on the root, not on the panel, so the
// clipping does not touch it.
GameObject* GallerySheet::Cell(int column, float y, const std::string& caption) {
    GameObject* panel = Panel({CellX(column), y}, {kCell, kCell}, true);
    const bool twoLines = caption.find('\n') != std::string::npos;
    // bubble_SnipeSpreadEffect has 24 characters and drops to size 12; effect_SnipeTargetBoom has
    // 22 and keeps 14.
    const int fontSize = caption.size() > 22 && !twoLines ? 12 : 14;  // long template names still fit
    Caption(caption, {CellX(column), y - kCell * 0.5f + (twoLines ? 22.f : 12.f)}, kCell, fontSize);
    return panel;
}

// For an effect whose timelines run by themselves once it is switched on. It waits hidden until
// the loop's first step, and every period Replay starts it afresh. Without a template the cell
// keeps its caption and stays empty.
void GallerySheet::TimelineEffect(int column, float y, const std::string& name, float scale, float period,
                                  float delay) {
    GameObject* cell = Cell(column, y, name);
    GameObject* effect = Spawn(name, cell, {CellX(column), y + 8.f}, scale);
    if (effect == nullptr) return;
    effect->SetActive(false);
    Loop(cell, period, delay)->AddStep(0.f, [effect] { Replay(effect); });
}

// For effects that need a clip started by name. Replay comes first, so the clip starts on a tree
// that is already active. The caption gives the template and, on a second line, the clip; offset
// shifts the effect, not its cell.
void GallerySheet::SkeletalEffect(int column, float y, const std::string& name, const std::string& animation,
                                  float scale, float period, float delay, float rotation, Vector2 offset) {
    GameObject* cell = Cell(column, y, name + "\n\"" + animation + "\"");
    GameObject* effect = Spawn(name, cell, {CellX(column) + offset.x, y + 8.f + offset.y}, scale);
    if (effect == nullptr) return;
    effect->transform().localRotationZ = rotation;
    effect->SetActive(false);
    Loop(cell, period, delay)->AddStep(0.f, [effect, animation] {
        Replay(effect);
        PlayAll(effect, animation, false);
    });
}

// A shot caught by a black hole: the spiral of a shot that came from the hole's left, spinning
// back and forth and shrinking, with the flight's timings (0.8 s spiral, 0.5 s spins, 0.8 s + 1 s shrink).
void GallerySheet::SwallowDemo(int column, float y) {
    GameObject* cell = Cell(column, y, "black hole swallow");
    const Vector2 at{CellX(column), y + 10.f};
    Piece(Code(BubbleBaseType::BlackHole), 0, 0, at, 0.9f, cell);
    constexpr float kApproach = 0.3f, kSpiral = 0.8f;
    const float path[][2] = {{-24, 24}, {0, 24}, {24, 24}, {24, 0}, {0, -18}, {-22, -10}, {-10, 8}, {0, 0}};
    // Keys are time and offset from the hole's centre. The shot starts 120 units to the left,
    // outside the cell's half width of 85, so the panel's clipping hides it until it flies in.
    nlohmann::json xs = nlohmann::json::array({{0.f, -120.f}}), ys = nlohmann::json::array({{0.f, 20.f}});
    for (int i = 0; i < 8; ++i) {
        // Spreads the eight points evenly over the spiral: the first at 0.3 s, the last at 0.3 +
        // 0.8 = 1.1 s in the hole's centre.
        const float t = kApproach + kSpiral * static_cast<float>(i) / 7.f;
        xs.push_back({t, path[i][0]});
        ys.push_back({t, path[i][1]});
    }
    // The later rotation keys are absolute times that fit an approach of 0.3 s, so they have to
    // move with kApproach. The scale reaches 0.5 at 1.1 s and 0 at 2.1 s, leaving 0.4 s with the
    // hole alone before the loop starts over.
    nlohmann::json clip = {{"name", "swallow"},
                           {"duration", 2.5},
                           {"curves",
                            {{"x", xs},
                             {"y", ys},
                             {"rotation", {{kApproach, 0}, {0.8, 180}, {1.3, 0}, {1.8, 180}, {2.1, 0}}},
                             {"scale", {{kApproach, 1}, {kApproach + 0.8, 0.5}, {kApproach + 1.8, 0}}}}}};
    nlohmann::json demo = {{"name", "SwallowDemo"},
                           {"components",
                            {{{"type", "SkeletonGraphic"},
                              {"clips", {clip}},
                              {"startingAnimation", "swallow"},
                              {"loop", true}}}},
                           {"children", {{{"name", "Skeleton"}}}}};
    GameObject* holder = engine::PrefabBuilder::Build(demo, cell);
    if (holder == nullptr) return;
    holder->transform().SetPosition(AtDesign(at));
    if (GameObject* shot = Spawn("bubbleModel", holder->Find("Skeleton"), at, 0.8f)) {
        shot->transform().SetLocalPosition({0.f, 0.f, 0.f});
        if (GameObject* s = shot->Find("img_BubbleSprite1"))
            s->GetComponent<engine::Image>()->SetSprite(PictureOf(2));
        for (const char* layer : {"img_BubbleSprite2", "img_BubbleSprite4"})
            if (GameObject* g = shot->Find(layer)) g->SetActive(false);
    }
}

void GallerySheet::Effects() {
    // The heading stands 92 units below the row of shakes: 1836 - 66 - 3 * 122 - 92 = 1312. The
    // first cells are then centred at 1312 - 22 - 88 = 1202.
    float y = kKindsTop - 66.f - 3 * kPieceRow - 92.f;
    Heading("Effects", y);
    y -= 22.f + kCellPitch * 0.5f;
    // Colour pops; the delays spread the loops so a still frame catches them at different points.
    const char* pops[] = {"boom_Red", "boom_Yellow", "boom_Blue", "boom_Green", "boom_Purple", "boom_Cyan"};
    for (int i = 0; i < 6; ++i)
        TimelineEffect(i, y, pops[i], 0.85f, 0.8f, 0.06f * i + 0.2f);

    y -= kCellPitch;
    TimelineEffect(0, y, "boom_Metal", 0.85f, 1.1f, 0.25f);
    TimelineEffect(1, y, "boom_BlackHole", 0.85f, 1.3f, 0.1f);
    TimelineEffect(2, y, "boom_Snipe", 0.85f, 1.0f, 0.3f);
    {
        // The glow that follows a snipe, tinted with its target's colour.
        GameObject* cell = Cell(3, y, "bubble_SnipeSpreadEffect");
        const Vector2 at{CellX(3), y + 8.f};
        if (GameObject* snipe = Spawn("bubble_Snipe", cell, at)) {
            if (GameObject* l2 = snipe->Find("img_BubbleSprite2"))
                l2->GetComponent<engine::Image>()->SetSprite(PictureOf(Code(BubbleBaseType::S_Green)));
            if (GameObject* l4 = snipe->Find("img_BubbleSprite4")) l4->SetActive(false);
        }
        if (GameObject* spread = Spawn("bubble_SnipeSpreadEffect", cell, at))
            Tint(spread, colours_.colors[3]);
    }
    {
        // The laser from a snipe down at a shot (turned to 180 like a shot straight below).
        GameObject* cell = Cell(4, y, "effect_SnipeLaser");
        GameObject* laser = Spawn("effect_SnipeLaser", cell, {CellX(4), y + 70.f});
        if (laser != nullptr) {
            // Shortened to fit the cell, not thinned.
            laser->transform().localScale = {0.6f, 0.22f, 1.f};
            laser->transform().localRotationZ = 180.f;
            laser->SetActive(false);
            Loop(cell, 0.9f, 0.3f)->AddStep(0.f, [laser] { Replay(laser); });
        }
    }
    TimelineEffect(5, y, "effect_SnipeTargetBoom", 0.85f, 0.9f, 0.25f);

    // Locks over bubbles: the two loops and the two breaks.
    y -= kCellPitch;
    // One row per lock cell: the clip looped at first, the one-shot change and the loop that
    // follows it. Without a change the first loop simply runs on; without an after nothing is
    // queued behind the change.
    const struct {
        const char* caption;
        const char* before;
        const char* change;
        const char* after;
    } locks[] = {{"lock_Normal", "lock_Normal", nullptr, nullptr},
                 {"doublelock_Normal", "doublelock_Normal", nullptr, nullptr},
                 {"doublelockToLock", "doublelock_Normal", "doublelockToLock", "lock_Normal"},
                 {"doublelockToNull", "lock_Normal", "doublelockToNull", nullptr}};
    for (int i = 0; i < 4; ++i) {
        GameObject* cell = Cell(i, y, std::string("effect_Lock\n") + locks[i].caption);
        GameObject* piece = Spawn("bubbleModel", cell, {CellX(i), y + 18.f});
        if (piece == nullptr) continue;
        if (GameObject* l1 = piece->Find("img_BubbleSprite1"))
            l1->GetComponent<engine::Image>()->SetSprite(PictureOf(i + 2));
        for (const char* layer : {"img_BubbleSprite2", "img_BubbleSprite4"})
            if (GameObject* g = piece->Find(layer)) g->SetActive(false);
        GameObject* lock = Spawn("effect_Lock", piece->Find("rect_Contain"), {CellX(i), y + 18.f});
        if (lock == nullptr) continue;
        lock->transform().SetLocalPosition({0.f, 0.f, 0.f});
        lock->transform().localScale = {1.f, 1.f, 1.f};
        PlayAll(lock, locks[i].before, true);
        if (locks[i].change == nullptr) continue;
        std::string before = locks[i].before, change = locks[i].change,
                    after = locks[i].after ? locks[i].after : "";
        auto* loop = Loop(cell, 1.8f, 0.f);
        // Each round begins by putting the lock back, as the change has replaced it on the track.
        loop->AddStep(0.f, [lock, before] { PlayAll(lock, before, true); });
        loop->AddStep(0.35f + 0.1f * i, [lock, change, after] {
            PlayAll(lock, change, false);
            if (!after.empty()) QueueAll(lock, after, true);
        });
    }
    SkeletalEffect(4, y, "effect_EndFireWork", "play", 0.5f, 2.2f, 0.f, 0.f, {0.f, -10.f});
    {
        // The score bar's star: the new star spins in, bursts into its slot and stays lit.
        GameObject* cell = Cell(5, y, "StarObj\n\"play2\" \"play1\"");
        GameObject* star = Spawn("StarObj", cell, {CellX(5), y + 12.f}, 1.0f);
        if (star != nullptr) {
            GameObject* flying = star->Find("normalStar");
            GameObject* slot = star->Find("startAni");
            GameObject* lit = star->Find("obj_Effect");
            if (flying != nullptr && slot != nullptr && lit != nullptr) {
                auto* loop = Loop(cell, 3.2f, 0.f);
                // The round before ended with the lit star showing, so this step first restores
                // the starting state. The new star then flies until 1.3 s, the slot's burst runs
                // until 2.4 s and the lit star stays until the round ends at 3.2 s.
                loop->AddStep(0.f, [flying, slot, lit] {
                    lit->SetActive(false);
                    slot->SetActive(false);
                    flying->SetActive(true);
                    PlayAll(flying, "play2", false);
                });
                loop->AddStep(1.3f, [flying, slot] {
                    flying->SetActive(false);
                    slot->SetActive(true);
                    PlayAll(slot, "play1", false);
                });
                loop->AddStep(2.4f, [slot, lit] {
                    slot->SetActive(false);
                    lit->SetActive(true);
                });
            }
        }
    }

    // Tool effects with the names and times the turn flow uses.
    y -= kCellPitch;
    SkeletalEffect(0, y, "boom_Bomb", "play3", 0.42f, 2.0f, 0.15f);
    SkeletalEffect(1, y, "boom_RainBoom", "play", 0.5f, 2.0f, 0.1f);
    // Launch exhaust at the launcher, turned for an aim of 60 degrees (a - 90).
    SkeletalEffect(2, y, "boom_RocketEffect", "idle", 0.55f, 2.0f, 0.2f, -30.f, {0.f, 20.f});
    {
        GameObject* cell = Cell(3, y, "guide_Arrow");
        Spawn("guide_Arrow", cell, {CellX(3), y + 16.f});
    }
    {
        GameObject* cell = Cell(4, y, "guide_Hand");
        Spawn("guide_Hand", cell, {CellX(4), y + 8.f});
    }
    SwallowDemo(5, y);

    // The thunder clears a whole row, so it gets one.
    y -= kCellPitch * 0.5f + 60.f;
    // As wide as the grid above: 6 * 176 - 6 = 1050, from the first cell's left edge to the last
    // one's right edge. At y = 526 its top is 581, 8 units below the cells.
    GameObject* row = Panel({kWidth * 0.5f, y}, {6 * kCellPitch - 6.f, 110.f}, true);
    Caption("boom_Thunder \"play\"", {kWidth * 0.5f, y - 44.f}, 400.f, 14);
    if (GameObject* thunder = Spawn("boom_Thunder", row, {kWidth * 0.5f, y + 6.f}, 0.95f)) {
        thunder->SetActive(false);
        Loop(row, 1.6f, 0.2f)->AddStep(0.f, [thunder] {
            Replay(thunder);
            PlayAll(thunder, "play", false);
        });
    }
}

void GallerySheet::Widgets() {
    // A fixed height, not derived from the sections above. The thunder row ends at 526 - 55 = 471,
    // so another row of effects would run into this heading unless the value is lowered.
    float y = 440.f;
    Heading("Widgets", y);
    y -= 70.f;
    Spawn("ui_Button", root_, {150.f, y});
    Caption("Button", {150.f, y - 58.f}, 200.f, 15);
    if (GameObject* toggle = Spawn("ui_Toggle", root_, {390.f, y})) {
        GameObject* on = toggle->Find("obj_Open");
        GameObject* off = toggle->Find("obj_Close");
        if (auto* button = toggle->GetComponent<engine::Button>();
            button != nullptr && on != nullptr && off != nullptr)
            button->onClick.AddListener([on, off] {
                on->SetActive(!on->activeSelf());
                // Reads the state after the line before has flipped it, so exactly one of the two
                // shows.
                off->SetActive(!on->activeSelf());
            });
    }
    Caption("Toggle", {390.f, y - 58.f}, 200.f, 15);
    Spawn("ui_Slider", root_, {640.f, y});
    Caption("Slider", {640.f, y - 58.f}, 200.f, 15);
    Spawn("ui_InputField", root_, {900.f, y});
    Caption("InputField", {900.f, y - 58.f}, 200.f, 15);

    y -= 210.f;
    Spawn("ui_ScrollView", root_, {190.f, y});
    Caption("ScrollView", {190.f, y - 138.f}, 200.f, 15);
    Caption("Pop the bubbles!", {680.f, y + 70.f}, 620.f, 40, Color::White(), 0);
    Caption("Лопай пузыри!", {680.f, y}, 620.f, 40, Color::White(), 0);
    Caption("消除泡泡！", {680.f, y - 70.f}, 620.f, 40, Color::White(), 1);
    Caption("English / Русский / 中文", {680.f, y - 130.f}, 620.f, 15, kCaption, 1);
}

}  // namespace

// Returns the root of the finished sheet, which outlives the builder; the parsed templates are
// freed on return.
engine::GameObject* BuildGallery(const std::filesystem::path& prefabsFolder) {
    GallerySheet sheet(prefabsFolder);
    return sheet.Build();
}

}  // namespace ZemraGame
