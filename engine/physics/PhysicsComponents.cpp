/*
 * Fills the component registry with a loader for each of three physics components, so that JSON
 * can configure them. Each loader applies what it reads through the component's own setters.
 */
#include "engine/physics/PhysicsComponents.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsComponents() {
    auto& r = ComponentRegistry::Instance();
    // One name stands for all three, which are registered together, so a repeated call changes
    // nothing.
    if (r.Has("CircleCollider2D")) return;
    r.Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, const nlohmann::json& j) {
        // The locals start from the component's current values, giving Read something to overwrite
        // before the setters run.
        float radius = c.radius();
        bool trigger = c.isTrigger();
        fields::Read(j, "radius", radius);
        fields::Read(j, "isTrigger", trigger);
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
    });
    r.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, const nlohmann::json& j) {
        // Anything but a two-element array, such as [1080], leaves the box at its present size.
        if (auto it = j.find("size"); it != j.end() && it->is_array() && it->size() == 2) {
            auto w = fields::NumberAs<float>((*it)[0]), h = fields::NumberAs<float>((*it)[1]);
            // Both numbers must convert, so a size is never half applied.
            if (w && h) c.SetSize({*w, *h});
        }
        bool trigger = c.isTrigger();
        fields::Read(j, "isTrigger", trigger);
        c.SetIsTrigger(trigger);
    });
    r.Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& b, const nlohmann::json& j) {
        static constexpr std::array<const char*, 3> kTypes = {"Dynamic", "Kinematic", "Static"};
        auto type = b.bodyType();
        float gravity = b.gravityScale();
        float mass = b.mass();
        fields::ReadEnum(j, "bodyType", kTypes, type);
        fields::Read(j, "gravityScale", gravity);
        fields::Read(j, "mass", mass);
        b.SetBodyType(type);
        b.SetGravityScale(gravity);
        // A zero, negative or NaN mass fails this test, and the body keeps the mass it had.
        if (mass > 0.f) b.SetMass(mass);
    });
}

}  // namespace engine
