// The trigger pass and the queries only test shapes whose bounds come near each other; these fields check that
// what they find is exactly what comparing every collider with every other finds.
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shapes.h"
#include "engine/physics/spatial_index.h"
#include "engine/physics/trigger_log_testing.h"
#include "engine/physics/trigger_pass.h"
#include "engine/physics/trigger_receiver.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

namespace zev
{
namespace
{
using testing::TriggerLog;

/// Uniform draws from a seeded generator, so that every run probes the same places.
struct SeededUniform
{
    explicit SeededUniform(uint32_t seed) : random(seed) {}
    float operator()(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    std::mt19937 random;
};

/// Colliders of every kind strewn over a wide field, many of them crowded together, some scaled, turned, far
/// from their object's position or under a parent that carries the body; one box spans the whole field. On a
/// lattice, places and sizes are whole steps of it and nothing is turned, so that many boxes start where others do.
class Field
{
public:
    explicit Field(uint32_t seed, float lattice = 0) : random(seed), lattice(lattice)
    {
        Physics::IgnoreLayerCollision(9, 10);
        for (int32_t i = 0; i < 160; ++i)
            Add(i);
        GameObject& floor = engine.CreateObject("floor");
        floor.transform().SetPosition({0, -1, 0});
        auto& wide = floor.AddComponent<BoxCollider>();
        wide.size = {600, 1, 600};
        wide.isTrigger = true;
        floor.AddComponent<TriggerLog>().log = &log;
    }

    float Uniform(float lo, float hi)
    {
        const float v = std::uniform_real_distribution<float>(lo, hi)(random);
        return lattice > 0 ? std::max(lo, std::round(v / lattice) * lattice) : v;
    }
    bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(random) < p; }

    void Add(int32_t i)
    {
        // A crowd near the origin, a second far off, a few strays between.
        const float spread = i % 10 == 0 ? 300.0f : 6.0f;
        const float offX = i % 3 == 2 ? 200.0f : 0.0f;
        GameObject* holder = nullptr;
        if (Chance(0.3f))
        {
            holder = &engine.CreateObject("holder" + std::to_string(i));
            auto& body = holder->AddComponent<Rigidbody>();
            body.SetKinematic(true);
            body.useGravity = false;
            holder->transform().SetPosition({offX + Uniform(-spread, spread), 0, Uniform(-spread, spread)});
            if (lattice == 0)
                holder->transform().SetRotation(Quaternion::Euler(0, Uniform(0, 360), 0));
        }
        GameObject& object = engine.CreateObject("c" + std::to_string(i));
        if (holder)
        {
            object.transform().SetParent(&holder->transform(), false);
            object.transform().SetLocalPosition({Uniform(-1, 1), Uniform(0, 1), Uniform(-1, 1)});
        }
        else
            object.transform().SetPosition({offX + Uniform(-spread, spread), Uniform(-1, 1), Uniform(-spread, spread)});
        if (lattice == 0)
            object.transform().SetRotation(Quaternion::Euler(Uniform(0, 40), Uniform(0, 360), Uniform(0, 40)));
        if (Chance(0.2f))
            object.transform().SetLocalScale({Uniform(0.5f, 3), Uniform(0.5f, 3), Uniform(0.5f, 3)});
        object.SetLayer(8 + i % 3);
        const Vector3 center = Chance(0.15f) ? Vector3{Uniform(-8, 8), 0, Uniform(-8, 8)} : Vector3{};
        Collider* c = nullptr;
        switch (i % 4)
        {
        case 0:
        {
            auto& box = object.AddComponent<BoxCollider>();
            box.center = center;
            box.size = {Uniform(0.2f, 3), Uniform(0.2f, 3), Uniform(0.2f, 3)};
            c = &box;
            break;
        }
        case 1:
        {
            auto& ball = object.AddComponent<SphereCollider>();
            ball.center = center;
            ball.radius = Uniform(0.1f, 1.5f);
            c = &ball;
            break;
        }
        case 2:
        {
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.center = center;
            capsule.radius = Uniform(0.2f, 1);
            capsule.height = Uniform(0.5f, 4);
            capsule.direction = static_cast<int32_t>(Uniform(0, 2.99f));
            c = &capsule;
            break;
        }
        default:
        {
            auto& cc = object.AddComponent<CharacterController>();
            cc.center = {0, 1, 0};
            cc.radius = Uniform(0.3f, 0.8f);
            c = &cc;
            break;
        }
        }
        c->isTrigger = Chance(0.6f);
        if (!holder && Chance(0.3f))
        {
            auto& body = object.AddComponent<Rigidbody>();
            body.SetKinematic(true);
            body.useGravity = false;
        }
        object.AddComponent<TriggerLog>().log = &log;
    }

    /// Moves a third of the loose objects and holders a little, and teleports a few.
    void Stir()
    {
        for (const Collider* c : detail::PhysicsRegistry::Colliders())
        {
            Transform& t = c->transform().parent() ? *c->transform().parent() : c->transform();
            if (c->name() == "floor" || !Chance(0.33f))
                continue;
            const Vector3 p = t.position();
            t.SetPosition(Chance(0.1f) ? Vector3{-p.x, p.y, p.z} : p + Vector3{Uniform(-1, 1), 0, Uniform(-1, 1)});
        }
    }

    /// What the pass should send, from every pair compared: in (lower id, higher id) order, the lower side first.
    std::vector<std::string> Expected(std::vector<std::pair<int32_t, int32_t>>& pairs) const
    {
        std::vector<std::pair<int32_t, int32_t>> now;
        std::vector<std::pair<const Collider*, const Collider*>> meeting;
        const std::vector<Collider*>& all = detail::PhysicsRegistry::Colliders();
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
            {
                const Collider& a = *all[i];
                const Collider& b = *all[j];
                const bool moves = a.attachedRigidbody() || b.attachedRigidbody() ||
                                   dynamic_cast<const CharacterController*>(&a) ||
                                   dynamic_cast<const CharacterController*>(&b);
                if ((!a.isTrigger && !b.isTrigger) || !moves ||
                    Physics::GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer()) ||
                    !a.bounds().Intersects(b.bounds()) || !detail::ShapesOverlap(a.WorldShape(), b.WorldShape()))
                    continue;
                now.emplace_back(a.InstanceId(), b.InstanceId());
                meeting.emplace_back(&a, &b);
            }
        std::vector<std::string> out;
        size_t o = 0;
        size_t n = 0;
        // A pair whose side was switched off or destroyed since ends without an Exit.
        const auto listed = [&all](int32_t id)
        { return std::any_of(all.begin(), all.end(), [id](const Collider* c) { return c->InstanceId() == id; }); };
        const auto name = [&all](int32_t id)
        {
            for (const Collider* c : all)
                if (c->InstanceId() == id)
                    return c->name();
            return std::string("?");
        };
        const auto both = [&out, &name](int32_t low, int32_t high, const char* what)
        {
            out.push_back(name(low) + ":" + what + " " + name(high));
            out.push_back(name(high) + ":" + what + " " + name(low));
        };
        // A receiver that hears no Stay is sent none.
        const auto hearsStay = [&all](int32_t id)
        {
            for (const Collider* c : all)
                if (c->InstanceId() == id)
                    return c->gameObject().GetComponent<TriggerLog>() != nullptr;
            return false;
        };
        const auto stays = [&out, &name, &hearsStay](int32_t low, int32_t high)
        {
            if (hearsStay(low))
                out.push_back(name(low) + ":stay " + name(high));
            if (hearsStay(high))
                out.push_back(name(high) + ":stay " + name(low));
        };
        while (o < pairs.size() || n < now.size())
        {
            if (n == now.size() || (o < pairs.size() && pairs[o] < now[n]))
            {
                if (listed(pairs[o].first) && listed(pairs[o].second))
                    both(pairs[o].first, pairs[o].second, "exit");
                ++o;
            }
            else if (o == pairs.size() || now[n] < pairs[o])
            {
                both(now[n].first, now[n].second, "enter");
                ++n;
            }
            else
            {
                stays(now[n].first, now[n].second);
                ++n;
                ++o;
            }
        }
        pairs = now;
        return out;
    }

    std::vector<std::string> Pass()
    {
        log.clear();
        const std::vector<Collider*> colliders = detail::PhysicsRegistry::Colliders();
        pass.Run(colliders);
        return log;
    }

    /// Pass, reading again only the poses the physics index names as moved, as the physics step does.
    std::vector<std::string> PassFollowingTheIndex()
    {
        log.clear();
        std::vector<const Collider*> moved;
        const bool followed = detail::RefreshPhysicsIndex(moved);
        const std::vector<Collider*> colliders = detail::PhysicsRegistry::Colliders();
        pass.Run(colliders, followed ? &moved : nullptr);
        return log;
    }

    /// PassFollowingTheIndex, the list's changes since the last handover taken too, as the physics step takes them.
    std::vector<std::string> PassFollowingTheIndexAndTheList()
    {
        log.clear();
        std::vector<const Collider*> moved;
        const bool followed = detail::RefreshPhysicsIndex(moved);
        const std::vector<Collider*> colliders = detail::PhysicsRegistry::Colliders();
        pass.Run(colliders, followed ? &moved : nullptr, &detail::PhysicsRegistry::HandOverChanges());
        return log;
    }

    /// PassFollowingTheIndexAndTheList, told that nothing came or went whatever did.
    std::vector<std::string> PassToldNothingChanged()
    {
        log.clear();
        std::vector<const Collider*> moved;
        const bool followed = detail::RefreshPhysicsIndex(moved);
        const std::vector<Collider*> colliders = detail::PhysicsRegistry::Colliders();
        detail::ListChanges none = detail::PhysicsRegistry::HandOverChanges();
        none.changes.clear();
        pass.Run(colliders, followed ? &moved : nullptr, &none);
        return log;
    }

    /// One physics step of the engine, whose own pass sends the events.
    std::vector<std::string> PassOfTheStep()
    {
        log.clear();
        Time::SetFixedStep(0.25f);
        engine.Step(0.25f);
        return log;
    }

    /// count times, one of: a collider switched off, one switched on again, off and on at once, its object switched
    /// off and on, its object destroyed (listed or switched off), a collider added, or added and destroyed at once;
    /// the same one may come and go more than once before the next pass.
    void ComeAndGo(int32_t count)
    {
        for (int32_t k = 0; k < count; ++k)
        {
            const std::vector<Collider*>& all = detail::PhysicsRegistry::Colliders();
            Collider* c = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(random)];
            const bool loose = c->name() != "floor" && c->transform().childCount() == 0;
            switch (std::uniform_int_distribution<int32_t>(0, 7)(random))
            {
            case 0:
                if (c->name() != "floor")
                {
                    c->SetEnabled(false);
                    off.push_back(c);
                }
                break;
            case 1:
                if (!off.empty())
                {
                    off.back()->SetEnabled(true);
                    off.pop_back();
                }
                break;
            case 2:
                c->SetEnabled(false);
                c->SetEnabled(true);
                break;
            case 3:
                c->gameObject().SetActive(false);
                c->gameObject().SetActive(true);
                break;
            case 4:
                if (loose)
                    engine.world().DestroyImmediate(c->gameObject());
                break;
            case 5:
                if (!off.empty() && off.front()->transform().childCount() == 0)
                {
                    engine.world().DestroyImmediate(off.front()->gameObject());
                    off.erase(off.begin());
                }
                break;
            case 6:
                Add(added++);
                break;
            default:
                Add(added++);
                engine.world().DestroyImmediate(detail::PhysicsRegistry::Colliders().back()->gameObject());
                break;
            }
        }
    }

    /// Changes a pose without setting the collider's own position: holders turned and scaled, objects put under
    /// another parent, and objects moved while switched off and switched on again before the pass.
    void Turn()
    {
        const std::vector<Collider*> all = detail::PhysicsRegistry::Colliders();
        for (size_t k = 0; k < all.size(); ++k)
        {
            Transform& t = all[k]->transform();
            if (all[k]->name() == "floor" || !Chance(0.15f))
                continue;
            if (Transform* holder = t.parent())
            {
                if (Chance(0.5f))
                    holder->SetRotation(Quaternion::Euler(0, Uniform(0, 360), 0));
                else
                    holder->SetLocalScale(Vector3{1, 1, 1} * Uniform(0.5f, 2));
            }
            else if (Chance(0.5f))
            {
                // Under a new parent without a body, turned away from the world's axes, which later stirs move.
                GameObject& holder = engine.CreateObject("holder");
                holder.transform().SetPosition(t.position() + Vector3{Uniform(-1, 1), 0, Uniform(-1, 1)});
                holder.transform().SetRotation(Quaternion::Euler(0, Uniform(0, 360), 0));
                t.SetParent(&holder.transform(), true);
            }
            else
            {
                GameObject& object = all[k]->gameObject();
                object.SetActive(false);
                t.SetPosition(t.position() + Vector3{Uniform(-2, 2), 0, Uniform(-2, 2)});
                object.SetActive(true);
            }
        }
    }

    /// Changes what a collider is rather than where: its layer, trigger flag and sizes, the collider switched off
    /// (and on again at a later churn), its object destroyed, new colliders added and the layer matrix changed, all
    /// between passes.
    void Churn()
    {
        for (Collider* c : switchedOff)
            c->SetEnabled(true);
        switchedOff.clear();
        for (Collider* c : std::vector<Collider*>(detail::PhysicsRegistry::Colliders()))
        {
            if (c->name() == "floor" || !Chance(0.2f))
                continue;
            switch (static_cast<int32_t>(Uniform(0, 4.99f)))
            {
            case 0:
                c->gameObject().SetLayer(8 + (c->gameObject().layer() - 7) % 3);
                break;
            case 1:
                c->isTrigger = !c->isTrigger;
                break;
            case 2:
                if (auto* box = dynamic_cast<BoxCollider*>(c))
                    box->size = box->size.get() * Uniform(0.5f, 2);
                else if (auto* ball = dynamic_cast<SphereCollider*>(c))
                    ball->radius *= Uniform(0.5f, 2);
                else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c))
                    capsule->height *= Uniform(0.5f, 2);
                else if (auto* cc = dynamic_cast<CharacterController*>(c))
                    cc->radius *= Uniform(0.7f, 1.4f);
                break;
            case 3:
                c->SetEnabled(false);
                switchedOff.push_back(c);
                break;
            default:
                if (c->transform().childCount() == 0)
                    engine.world().DestroyImmediate(c->gameObject());
                break;
            }
        }
        for (int32_t k = 0; k < 4; ++k)
            Add(added++);
        // The layer matrix flipped for two of the field's layers (or one with itself): pairs whose sides stayed put
        // begin or cease to meet.
        if (Chance(0.5f))
        {
            std::uniform_int_distribution<int32_t> layer(8, 10);
            const int32_t a = layer(random);
            const int32_t b = layer(random);
            Physics::IgnoreLayerCollision(a, b, !Physics::GetIgnoreLayerCollision(a, b));
        }
    }

    /// The collider's object's receiver traded for one that hears no Stay, or back.
    void SwapReceiver(const Collider& c)
    {
        GameObject& object = c.gameObject();
        if (auto* hearing = object.GetComponent<TriggerLog>())
        {
            engine.world().DestroyImmediate(*hearing);
            object.AddComponent<testing::EnterExitLog>().log = &log;
        }
        else if (auto* deaf = object.GetComponent<testing::EnterExitLog>())
        {
            engine.world().DestroyImmediate(*deaf);
            object.AddComponent<TriggerLog>().log = &log;
        }
    }

    /// Queries whose boxes hold every collider: the index lapses for a while and stops following.
    static void Lapse()
    {
        for (int32_t q = 0; q < 80; ++q)
        {
            std::vector<Collider*> near;
            (void)detail::CollidersNear(-400, -400, 400, 400, near);
        }
    }

    Engine engine;
    std::mt19937 random;
    float lattice;
    std::vector<Collider*> switchedOff;
    std::vector<Collider*> off; // by ComeAndGo
    int32_t added = 160;
    std::vector<std::string> log;
    detail::TriggerPass pass;
};

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

/// The field of each seed and lattice, stepped `steps` times: each pass's events, in their order, as comparing every
/// pair gives, then `between` changes the field (and may check passes of its own); the fields crowded enough to say
/// something.
template <class Between>
void EachPassAsComparingEveryPair(std::initializer_list<std::pair<uint32_t, float>> seeds, int32_t steps,
                                  size_t atLeastEvents, std::vector<std::string> (Field::*pass)(), Between between)
{
    for (const auto& [seed, lattice] : seeds)
    {
        SCOPED_TRACE(seed);
        Field field(seed, lattice);
        Pairs pairs;
        size_t events = 0;
        for (int32_t step = 0; step < steps; ++step)
        {
            const std::vector<std::string> expected = field.Expected(pairs);
            ASSERT_EQ((field.*pass)(), expected) << "step " << step;
            events += expected.size();
            between(field, pairs, step);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        EXPECT_GT(pairs.size(), 20u);
        EXPECT_GT(events, atLeastEvents);
    }
}

TEST(BroadPhaseTest, TheTriggerPassFindsThePairsThatComparingEveryColliderWithEveryOtherFinds)
{
    // On a lattice most boxes that stay put start where others start, and the pass must test those pairs anew.
    const auto between = [](Field& field, Pairs&, int32_t) { field.Stir(); };
    EachPassAsComparingEveryPair({{1u, 0.0f}, {2u, 0.0f}, {3u, 0.0f}, {4u, 0.5f}, {5u, 1.0f}}, 6, 200, &Field::Pass,
                                 between);
}

TEST(BroadPhaseTest, APassThatFollowsTheIndexsChangesFindsWhatComparingEveryColliderFinds)
{
    const auto between = [](Field& field, Pairs&, int32_t step)
    {
        field.Stir();
        field.Turn();
        if (step % 4 == 1)
            Field::Lapse();
    };
    EachPassAsComparingEveryPair({{11u, 0.0f}, {12u, 0.0f}, {13u, 1.0f}}, 10, 300, &Field::PassFollowingTheIndex,
                                 between);
}

TEST(BroadPhaseTest, APassThatFollowsTheIndexFindsWhatComparingEveryColliderFindsWhileCollidersChangeComeAndGo)
{
    // Moves, turns, scales, new parents, layers, trigger flags, sizes, colliders switched off and on, destroyed and
    // added, the layer matrix, and lapses of the index, in every mix: each pass's events, in their order, as
    // comparing every pair gives.
    const auto between = [](Field& field, Pairs& pairs, int32_t step)
    {
        // A pass after which nothing changed, then one after a single collider's change.
        if (step % 4 == 0)
        {
            const std::vector<std::string> again = field.Expected(pairs);
            ASSERT_EQ(field.PassFollowingTheIndex(), again) << "step " << step << ", nothing changed";
            const std::vector<Collider*>& all = detail::PhysicsRegistry::Colliders();
            const auto one =
                std::find_if(all.begin(), all.end(), [](const Collider* c) { return c->name() != "floor"; });
            ASSERT_NE(one, all.end());
            Transform& t = (*one)->transform();
            t.SetPosition(t.position() + Vector3{0.5f, 0, 0});
            const std::vector<std::string> moved = field.Expected(pairs);
            ASSERT_EQ(field.PassFollowingTheIndex(), moved) << "step " << step << ", one moved";
        }
        if (step % 2 == 0)
            field.Stir();
        if (step % 3 == 1)
            field.Turn();
        if (step % 3 != 2)
            field.Churn();
        if (step % 5 == 3)
            Field::Lapse();
    };
    EachPassAsComparingEveryPair({{21u, 0.0f}, {22u, 0.0f}, {23u, 0.5f}, {24u, 1.0f}}, 14, 300,
                                 &Field::PassFollowingTheIndex, between);
}

TEST(BroadPhaseTest, APassOnTheGridOfEarlierPassesFindsWhatComparingEveryColliderFinds)
{
    // A box that stayed as it was keeps its cells on a grid laid for earlier passes, and a still one its place in
    // them: each pass's events as comparing every pair gives while a few boxes move, now and then still again, while
    // still ones change layer, trigger flag or sizes, are switched off or destroyed and others added, while the
    // crowds march off the ground the grid was laid over, once their count has doubled, and past the passes one
    // grid is kept for.
    const auto between = [](Field& field, Pairs&, int32_t step)
    {
        const std::vector<Collider*> all = detail::PhysicsRegistry::Colliders();
        for (size_t i = 0; i < all.size(); ++i)
        {
            Transform& t = all[i]->transform().parent() ? *all[i]->transform().parent() : all[i]->transform();
            if (all[i]->name() == "floor" || (step < 30 && i % 9 != static_cast<size_t>(step) % 9))
                continue;
            t.SetPosition(t.position() + (step < 30 ? Vector3{field.Uniform(-1, 1), 0, 0} : Vector3{-12, 0, 2}));
        }
        if (step % 7 == 3)
            field.Churn();
        if (step == 45)
            for (int32_t k = 0; k < 200; ++k)
                field.Add(field.added++);
    };
    EachPassAsComparingEveryPair({{31u, 0.0f}, {32u, 1.0f}}, 72, 1000, &Field::PassFollowingTheIndex, between);
}

TEST(BroadPhaseTest, APassAfterTheListChangedWhileEveryBoxStayedFindsWhatComparingEveryColliderFinds)
{
    // A collider goes from the front or the middle of the list while every other box stays as it was (a pass that
    // fills no cells), then boxes move again: the still boxes in the cells are followed to their places in the list
    // as it is now. A collider comes now and then, and each change is left two passes to settle.
    const auto between = [](Field& field, Pairs& pairs, int32_t step)
    {
        const std::vector<Collider*> all = detail::PhysicsRegistry::Colliders();
        if (step % 6 == 0)
        {
            const size_t from = step % 12 == 0 ? 0 : all.size() / 2;
            for (size_t k = from; k < all.size(); ++k)
                if (all[k]->name() != "floor" && all[k]->transform().childCount() == 0)
                {
                    field.engine.world().DestroyImmediate(all[k]->gameObject());
                    break;
                }
        }
        else if (step % 6 == 1)
        {
            const std::vector<std::string> again = field.Expected(pairs);
            ASSERT_EQ(field.PassFollowingTheIndex(), again) << "step " << step << ", nothing changed";
            for (size_t k = static_cast<size_t>(step); k < all.size(); k += 7)
            {
                Transform& t = all[k]->transform().parent() ? *all[k]->transform().parent() : all[k]->transform();
                if (all[k]->name() != "floor")
                    t.SetPosition(t.position() + Vector3{field.Uniform(-1, 1), 0, field.Uniform(-1, 1)});
            }
        }
        else if (step % 6 == 3)
            field.Add(field.added++);
    };
    EachPassAsComparingEveryPair({{41u, 0.0f}, {42u, 1.0f}}, 24, 300, &Field::PassFollowingTheIndex, between);
}

TEST(BroadPhaseTest, APassThatTakesTheListsChangesFindsWhatComparingEveryColliderFindsWhileCollidersComeAndGo)
{
    // A few colliders come and go between passes, or none, or a crowd of them (more than the physics keeps a log
    // of), while boxes move; once a handover's changes never reach the pass. Each pass's events, in their order, as
    // comparing every pair gives: a record, a place in the list or a pair's side left where a collider was fails it.
    const auto between = [](Field& field, Pairs&, int32_t step)
    {
        if (step % 3 == 0)
            field.Stir();
        static constexpr std::array<int32_t, 8> counts{1, 0, 3, 1, 12, 2, 90, 5};
        field.ComeAndGo(counts[static_cast<size_t>(step) % counts.size()]);
        if (step % 11 == 7)
            (void)detail::PhysicsRegistry::HandOverChanges();
    };
    EachPassAsComparingEveryPair({{51u, 0.0f}, {52u, 0.0f}, {53u, 1.0f}}, 40, 400,
                                 &Field::PassFollowingTheIndexAndTheList, between);
    // The same through the physics' own steps, which hand the pass the list's changes.
    EachPassAsComparingEveryPair({{54u, 0.0f}, {55u, 1.0f}}, 40, 400, &Field::PassOfTheStep, between);
    // Changes that do not lead to the list (as many come as go, none told) are found out, not followed.
    EachPassAsComparingEveryPair({{56u, 0.0f}, {57u, 1.0f}}, 40, 400, &Field::PassToldNothingChanged, between);
}

TEST(BroadPhaseTest, StandingPairsWhoseStaysGoUnheardKeepToComparingEveryPairWhileAFewCollidersChange)
{
    // Most receivers hear no Stay, as in a battle, so that most standing pairs send nothing: each pass a few colliders
    // move, come, go, are switched off and on, or have their receiver traded for one that hears Stay or back; each
    // pass's events and standing pairs are as comparing every pair gives.
    const auto between = [](Field& field, Pairs& pairs, int32_t step)
    {
        EXPECT_EQ(field.pass.PairCount(), pairs.size()) << "step " << step;
        for (Collider* c : field.switchedOff)
            c->SetEnabled(true);
        field.switchedOff.clear();
        const std::vector<Collider*> all = detail::PhysicsRegistry::Colliders();
        // Every other pass a tenth as many changes: a pass then looks at very few pairs.
        const float share = step % 2 == 0 ? 1.0f : 0.1f;
        for (Collider* c : all)
        {
            if (step == 0 && (c->name() == "floor" || field.Chance(0.95f)))
                field.SwapReceiver(*c);
            if (c->name() == "floor" || step == 0)
                continue;
            Transform& t = c->transform().parent() ? *c->transform().parent() : c->transform();
            if (field.Chance(0.03f * share))
                t.SetPosition(t.position() + Vector3{field.Uniform(-1, 1), 0, field.Uniform(-1, 1)});
            else if (field.Chance(0.03f * share))
                field.SwapReceiver(*c);
            else if (field.Chance(0.01f * share))
            {
                c->SetEnabled(false);
                field.switchedOff.push_back(c);
            }
        }
        if (step % 3 == 1)
            for (Collider* c : all)
                if (c->name() != "floor" && c->transform().childCount() == 0 && field.Chance(0.02f) &&
                    std::find(field.switchedOff.begin(), field.switchedOff.end(), c) == field.switchedOff.end())
                    field.engine.world().DestroyImmediate(c->gameObject());
        if (step % 3 == 2)
        {
            field.Add(field.added++);
            if (field.Chance(0.5f))
                field.SwapReceiver(*detail::PhysicsRegistry::Colliders().back());
        }
    };
    EachPassAsComparingEveryPair({{51u, 0.0f}, {52u, 0.0f}, {53u, 1.0f}}, 40, 300, &Field::PassFollowingTheIndex,
                                 between);
}

TEST(BroadPhaseTest, APairFollowsTheBodyItsSidesGainAndLoseBetweenPasses)
{
    Engine engine;
    std::vector<std::string> log;
    const auto make = [&](const char* name, Vector3 at) -> GameObject&
    {
        GameObject& root = engine.CreateObject(std::string(name) + "Root");
        GameObject& mid = engine.CreateObject(std::string(name) + "Mid");
        mid.transform().SetParent(&root.transform(), false);
        GameObject& leaf = engine.CreateObject(name);
        leaf.transform().SetParent(&mid.transform(), false);
        leaf.transform().SetPosition(at);
        leaf.AddComponent<SphereCollider>().isTrigger = true;
        leaf.AddComponent<TriggerLog>().log = &log;
        return leaf;
    };
    GameObject& a = make("a", {0, 0, 0});
    make("b", {0.5f, 0, 0});
    detail::TriggerPass pass;
    const auto run = [&]
    {
        log.clear();
        const std::vector<Collider*> colliders = detail::PhysicsRegistry::Colliders();
        pass.Run(colliders);
        return log;
    };
    EXPECT_TRUE(run().empty()); // neither side has a body
    Transform& mid = *a.transform().parent();
    Rigidbody* body = &mid.gameObject().AddComponent<Rigidbody>();
    EXPECT_EQ(run(), (std::vector<std::string>{"a:enter b", "b:enter a"}));
    EXPECT_EQ(run(), (std::vector<std::string>{"a:stay b", "b:stay a"}));
    engine.world().DestroyImmediate(*body);
    EXPECT_EQ(run(), (std::vector<std::string>{"a:exit b", "b:exit a"}));
    EXPECT_TRUE(run().empty());
    // A body higher up, then the leaf moved out from under it.
    mid.parent()->gameObject().AddComponent<Rigidbody>();
    EXPECT_EQ(run(), (std::vector<std::string>{"a:enter b", "b:enter a"}));
    a.transform().SetParent(nullptr, true);
    EXPECT_EQ(run(), (std::vector<std::string>{"a:exit b", "b:exit a"}));
    // A disabled body still counts, as the component search finds it.
    auto& own = a.AddComponent<Rigidbody>();
    own.SetEnabled(false);
    EXPECT_EQ(run(), (std::vector<std::string>{"a:enter b", "b:enter a"}));
}

TEST(BroadPhaseTest, APairOfCollidersThatStayPutFollowsWhatChangesWithoutMovingThem)
{
    // Two overlapping triggers that never move, passes apart: every change the pair test reads shows at the next pass.
    Engine engine;
    std::vector<std::string> log;
    const auto make = [&](const char* name, Vector3 at) -> SphereCollider&
    {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetPosition(at);
        object.SetLayer(8);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        object.AddComponent<TriggerLog>().log = &log;
        return sphere;
    };
    SphereCollider& before = make("before", {50, 0, 0}); // listed ahead of the pair: its going moves their places
    SphereCollider& a = make("a", {0, 0, 0});
    SphereCollider& b = make("b", {0.5f, 0, 0.25f});
    auto* body = &a.gameObject().AddComponent<Rigidbody>();
    body->SetKinematic(true);
    detail::TriggerPass pass;
    const auto run = [&]
    {
        log.clear();
        const std::vector<Collider*> colliders = detail::PhysicsRegistry::Colliders();
        pass.Run(colliders);
        return log;
    };
    const std::vector<std::string> enter{"a:enter b", "b:enter a"};
    const std::vector<std::string> stay{"a:stay b", "b:stay a"};
    const std::vector<std::string> exit{"a:exit b", "b:exit a"};
    struct Step
    {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> then;
    };
    const std::vector<Step> steps = {
        {"first pass", [] {}, enter},
        {"nothing", [] {}, stay},
        {"nothing again", [] {}, stay},
        {"neither a trigger", [&] { a.isTrigger = b.isTrigger = false; }, exit},
        {"still neither", [] {}, {}},
        {"a trigger again", [&] { a.isTrigger = true; }, enter},
        {"b on a layer that a's ignores",
         [&]
         {
             Physics::IgnoreLayerCollision(8, 9);
             b.gameObject().SetLayer(9);
         },
         exit},
        {"the layers meet again", [&] { Physics::IgnoreLayerCollision(8, 9, false); }, enter},
        {"held", [] {}, stay},
        {"no body", [&] { engine.world().DestroyImmediate(*body); }, exit},
        {"a body on b", [&] { b.gameObject().AddComponent<Rigidbody>().SetKinematic(true); }, enter},
        {"b disabled", [&] { b.SetEnabled(false); }, {}},
        {"b enabled", [&] { b.SetEnabled(true); }, enter},
        {"held once more", [] {}, stay},
        {"b's radius not a number", [&] { b.radius = std::numeric_limits<float>::quiet_NaN(); }, exit},
        {"b's radius a number again", [&] { b.radius = 0.5f; }, enter},
        {"b grown and shrunk back between passes",
         [&]
         {
             b.radius = 3;
             b.radius = 0.5f;
         },
         stay},
        {"b grown apart from a", [&] { b.radius = 0.01f; }, exit},
        {"b as it was", [&] { b.radius = 0.5f; }, enter},
        {"one listed ahead of them goes", [&] { engine.world().DestroyImmediate(before.gameObject()); }, stay},
        {"one comes far off",
         [&] {
             (void)make("after", {-50, 0, 0});
         },
         stay},
        {"held after the list changed", [] {}, stay},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(run(), step.then);
    }
    Physics::IgnoreLayerCollision(8, 9, false);
}

/// Every collider the exact test says a probe overlaps, in id order.
std::vector<Collider*> OverlapsByEveryCollider(const detail::WorldShape& probe, int32_t layerMask = Physics::AllLayers)
{
    std::vector<Collider*> out;
    for (Collider* c : detail::PhysicsRegistry::Colliders())
        if ((layerMask >> c->gameObject().layer() & 1) != 0 && detail::ShapesOverlap(probe, c->WorldShape()))
            out.push_back(c);
    return out;
}

TEST(BroadPhaseTest, OverlapsAndRayCastsFindWhatTestingEveryColliderFinds)
{
    Field field(7);
    SeededUniform uniform(11);
    size_t overlaps = 0;
    size_t hits = 0;
    for (int32_t probe = 0; probe < 300; ++probe)
    {
        SCOPED_TRACE(probe);
        const Vector3 at{(probe % 3 == 2 ? 200.0f : 0.0f) + uniform(-8, 8), uniform(-1, 2), uniform(-8, 8)};
        const float radius = uniform(0.1f, 3);
        const std::vector<Collider*> ball = Physics::OverlapSphere(at, radius);
        EXPECT_EQ(ball, OverlapsByEveryCollider(detail::WorldShape::Capsule(at, at, radius)));
        const Vector3 half{uniform(0.1f, 3), uniform(0.1f, 2), uniform(0.1f, 3)};
        const Quaternion turn = Quaternion::Euler(0, uniform(0, 360), uniform(0, 30));
        const Vector3 axes[3] = {turn * Vector3::right(), turn * Vector3::up(), turn * Vector3::forward()};
        EXPECT_EQ(Physics::OverlapBox(at, half, turn),
                  OverlapsByEveryCollider(detail::WorldShape::Box(at, axes, half)));
        const Vector3 end = at + Vector3{uniform(-4, 4), uniform(0, 3), uniform(-4, 4)};
        EXPECT_EQ(Physics::OverlapCapsule(at, end, radius),
                  OverlapsByEveryCollider(detail::WorldShape::Capsule(at, end, radius)));
        overlaps += ball.size();

        const Ray ray(at + Vector3{0, 0, -30}, Vector3{uniform(-0.3f, 0.3f), uniform(-0.1f, 0.1f), 1});
        const float reach = probe % 2 == 0 ? Physics::Infinity : uniform(5, 40);
        std::vector<RaycastHit> expected;
        for (Collider* c : detail::PhysicsRegistry::Colliders())
        {
            float distance = 0;
            Vector3 normal;
            if (detail::RayHitsShape(c->WorldShape(), ray, reach, distance, normal))
                expected.push_back({c, ray.GetPoint(distance), normal, distance});
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        const std::vector<RaycastHit> all = Physics::RaycastAll(ray, reach);
        ASSERT_EQ(all.size(), expected.size());
        for (size_t i = 0; i < all.size(); ++i)
        {
            EXPECT_EQ(all[i].collider, expected[i].collider);
            EXPECT_EQ(all[i].distance, expected[i].distance);
        }
        RaycastHit nearest;
        EXPECT_EQ(Physics::Raycast(ray, nearest, reach), !expected.empty());
        if (!expected.empty())
        {
            EXPECT_EQ(nearest.collider, expected.front().collider);
        }
        hits += all.size();
    }
    EXPECT_GT(overlaps, 100u);
    EXPECT_GT(hits, 100u);
}

/// The capsule cast done plainly: every collider (every solid one with solidsOnly), every step of half the radius,
/// then halving to a thousandth, each step told by the closest points alone (none of the overlap test's short cuts).
std::vector<RaycastHit> SweepEveryCollider(Vector3 a, Vector3 b, float radius, Vector3 dir, float reach,
                                           bool solidsOnly = false)
{
    std::vector<RaycastHit> out;
    const float step = std::max(radius * 0.5f, 1e-3f);
    const auto touches = [&](const detail::WorldShape& shape, float t)
    {
        const Vector3 p = a + dir * t;
        const Vector3 q = b + dir * t;
        if (shape.isBox)
            return detail::SegmentBoxDistanceSq(p, q, shape) <= radius * radius;
        const float r = radius + shape.radius;
        return detail::SegmentSegmentDistanceSq(p, q, shape.a, shape.b) <= r * r;
    };
    for (Collider* c : detail::PhysicsRegistry::Colliders())
    {
        if (solidsOnly && c->isTrigger)
            continue;
        const detail::WorldShape shape = c->WorldShape();
        if (touches(shape, 0))
            continue;
        float free = 0;
        for (float t = std::min(step, reach);; t = std::min(t + step, reach))
        {
            if (touches(shape, t))
            {
                float hitAt = t;
                while (hitAt - free > radius * 1e-3f)
                {
                    const float mid = (free + hitAt) * 0.5f;
                    (touches(shape, mid) ? hitAt : free) = mid;
                }
                out.push_back({c, a + dir * hitAt, -dir, hitAt});
                break;
            }
            free = t;
            if (t >= reach)
                break;
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return out;
}

/// A cast's every hit and its nearest against sweeping every collider (every solid one when it passes over
/// triggers); how many it hit.
size_t ExpectCastsSweepEveryCollider(Vector3 from, Vector3 to, float radius, Vector3 dir, float reach,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide)
{
    // The cast makes the direction a unit one itself, which may round it once more.
    const std::vector<RaycastHit> expected = SweepEveryCollider(from, to, radius, dir.normalized(), reach,
                                                                triggers == QueryTriggerInteraction::Ignore);
    const std::vector<RaycastHit> all =
        Physics::CapsuleCastAll(from, to, radius, dir, reach, Physics::AllLayers, triggers);
    EXPECT_EQ(all.size(), expected.size());
    for (size_t i = 0; i < std::min(all.size(), expected.size()); ++i)
    {
        EXPECT_EQ(all[i].collider, expected[i].collider);
        EXPECT_EQ(all[i].distance, expected[i].distance);
    }
    RaycastHit nearest;
    EXPECT_EQ(Physics::CapsuleCast(from, to, radius, dir, nearest, reach, Physics::AllLayers, triggers),
              !expected.empty());
    if (!expected.empty())
    {
        EXPECT_EQ(nearest.collider, expected.front().collider);
        EXPECT_EQ(nearest.distance, expected.front().distance);
        EXPECT_EQ(nearest.point, expected.front().point);
    }
    return expected.size();
}

TEST(BroadPhaseTest, CapsuleCastsFindWhatSweepingEveryColliderStepByStepFinds)
{
    Field field(5);
    SeededUniform uniform(13);
    size_t hits = 0;
    for (int32_t probe = 0; probe < 150; ++probe)
    {
        SCOPED_TRACE(probe);
        const Vector3 from{(probe % 3 == 2 ? 200.0f : 0.0f) + uniform(-8, 8), uniform(-1, 1), uniform(-12, -4)};
        const Vector3 to = from + Vector3{0, uniform(0, 2), 0};
        const float radius = uniform(0.1f, 1);
        const Vector3 dir = Vector3{uniform(-0.5f, 0.5f), 0, 1}.normalized();
        const float reach = uniform(2, 20);
        hits += ExpectCastsSweepEveryCollider(from, to, radius, dir, reach);
    }
    EXPECT_GT(hits, 50u);
}

TEST(BroadPhaseTest, CastsThroughAJamAnswerAsSweepingEveryColliderStepByStep)
{
    // A jam of units (upright capsules and character controllers, shoulder to shoulder on a lattice, so many stand
    // just touching or just clear of each other and of a cast's path), a few leaning capsules and crates among
    // them; casts from inside it, upright or leaning, level or climbing, with one caller's blockers kept across
    // them: whether anything is hit, the nearest and every hit are what sweeping every collider finds.
    Engine engine;
    SeededUniform uniform(29);
    for (int32_t i = 0; i < 90; ++i)
    {
        GameObject& unit = engine.CreateObject("unit" + std::to_string(i));
        const int32_t row = i / 10;
        const float x = static_cast<float>(i % 10) * 0.9f + (i % 4 == 0 ? uniform(-0.2f, 0.2f) : 0.0f);
        const float z = static_cast<float>(row) * 0.9f + (i % 5 == 0 ? uniform(-0.2f, 0.2f) : 0.0f);
        unit.transform().SetPosition({x, i % 9 == 0 ? uniform(-1, 1) : 0.0f, z});
        if (i % 3 == 0)
        {
            auto& controller = unit.AddComponent<CharacterController>();
            controller.radius = 0.45f;
            controller.height = 2;
            controller.center = {0, 1, 0};
        }
        else
        {
            auto& capsule = unit.AddComponent<CapsuleCollider>();
            capsule.radius = i % 2 == 0 ? 0.45f : 0.3f;
            capsule.center = {0, 1, 0};
            if (i % 13 == 0)
                unit.transform().SetRotation(Quaternion::Euler(uniform(5, 40), uniform(0, 360), 0));
        }
    }
    for (int32_t i = 0; i < 5; ++i)
    {
        GameObject& crate = engine.CreateObject("crate" + std::to_string(i));
        crate.transform().SetPosition({uniform(0, 8), 0.5f, uniform(0, 8)});
        crate.transform().SetRotation(Quaternion::Euler(0, uniform(0, 90), 0));
        crate.AddComponent<BoxCollider>().size = {0.6f, 1, 0.6f};
    }
    Physics::Blockers blockers;
    size_t hits = 0;
    size_t misses = 0;
    for (int32_t probe = 0; probe < 400; ++probe)
    {
        SCOPED_TRACE(probe);
        // From a unit's lattice spot (its own body left out by starting inside it) or between two.
        const float half = probe % 2 == 0 ? 0 : 0.45f;
        const int32_t row = probe / 10 % 10;
        const Vector3 from{static_cast<float>(probe % 10) * 0.9f + half, 0, static_cast<float>(row) * 0.9f};
        const Vector3 to = from + (probe % 7 == 3 ? Vector3{uniform(-0.3f, 0.3f), 2, 0} : Vector3{0, 2, 0});
        const float radius = probe % 5 == 0 ? uniform(0.1f, 0.8f) : 0.55f;
        const float angle = probe % 4 == 0 ? static_cast<float>(probe % 8) * 0.7853982f : uniform(0, 6.2831853f);
        const Vector3 dir{std::sin(angle), probe % 11 == 5 ? uniform(-0.3f, 0.3f) : 0.0f, std::cos(angle)};
        const float reach = probe % 3 == 0 ? 2.0f : uniform(0.2f, 9);
        const bool hit = ExpectCastsSweepEveryCollider(from, to, radius, dir, reach) > 0;
        EXPECT_EQ(Physics::CapsuleCastHitsAny(from, to, radius, dir, reach, ~0, blockers), hit);
        EXPECT_EQ(Physics::CapsuleCastHitsAny(from, to, radius, dir, reach), hit);
        (hit ? hits : misses) += 1;
    }
    EXPECT_GT(hits, 100u);
    EXPECT_GT(misses, 50u);
}

/// Queries between steps against every collider, over a field of count colliders (below 512 the index may lapse
/// and its callers walk every collider).
void CheckQueriesBetweenSteps(int32_t count)
{
    Field field(9);
    for (int32_t i = 160; i < count; ++i)
        field.Add(i);
    field.engine.Step(Engine::DefaultStep);
    SeededUniform uniform(17);
    size_t found = 0;
    for (int32_t round = 0; round < 8; ++round)
    {
        SCOPED_TRACE(round);
        // Moves between queries, no step between: loose objects and holders (children follow), a turn and a scale
        // of a holder, a controller walking into the crowd, a few colliders gone, a collider added and sized at once.
        field.Stir();
        for (const Collider* c : detail::PhysicsRegistry::Colliders())
            if (Transform* holder = c->transform().parent(); holder && field.Chance(0.2f))
            {
                holder->SetRotation(Quaternion::Euler(0, field.Uniform(0, 360), 0));
                if (field.Chance(0.3f))
                    holder->SetLocalScale(Vector3::one() * field.Uniform(0.5f, 4));
            }
        for (Collider* c : std::vector<Collider*>(detail::PhysicsRegistry::Colliders()))
            if (auto* cc = dynamic_cast<CharacterController*>(c); cc && field.Chance(0.3f))
                (void)cc->Move({field.Uniform(-3, 3), 0, field.Uniform(-3, 3)});
        // Layers change unannounced; masked queries read them as they are now.
        for (const Collider* c : detail::PhysicsRegistry::Colliders())
            if (c->name() != "floor" && field.Chance(0.1f))
                c->gameObject().SetLayer(8 + (c->gameObject().layer() - 7) % 3);
        // A few go, from anywhere in the id order, so the ranks after them move down.
        for (Collider* c : std::vector<Collider*>(detail::PhysicsRegistry::Colliders()))
            if (c->name() != "floor" && c->transform().childCount() == 0 && field.Chance(0.02f))
                field.engine.world().DestroyImmediate(c->gameObject());
        GameObject& late = field.engine.CreateObject("late" + std::to_string(round));
        late.transform().SetPosition({uniform(-6, 6), 0, uniform(-6, 6)});
        late.AddComponent<SphereCollider>().radius = uniform(0.5f, 5);

        for (int32_t probe = 0; probe < 25; ++probe)
        {
            SCOPED_TRACE(probe);
            const Vector3 at{(probe % 3 == 2 ? 200.0f : 0.0f) + uniform(-8, 8), uniform(-1, 2), uniform(-8, 8)};
            const float radius = uniform(0.1f, 3);
            const std::vector<Collider*> ball = Physics::OverlapSphere(at, radius);
            EXPECT_EQ(ball, OverlapsByEveryCollider(detail::WorldShape::Capsule(at, at, radius)));
            const Vector3 end = at + Vector3{uniform(-4, 4), uniform(0, 3), uniform(-4, 4)};
            EXPECT_EQ(Physics::OverlapCapsule(at, end, radius),
                      OverlapsByEveryCollider(detail::WorldShape::Capsule(at, end, radius)));
            found += ball.size();
            const int32_t mask = 1 << (8 + probe % 3) | 1 << (8 + (probe + 1) % 3 * (probe % 2));
            EXPECT_EQ(Physics::OverlapSphere(at, radius * 2, mask),
                      OverlapsByEveryCollider(detail::WorldShape::Capsule(at, at, radius * 2), mask));

            const Ray ray(at + Vector3{0, 0, -10}, Vector3{uniform(-0.3f, 0.3f), uniform(-0.1f, 0.1f), 1});
            const float length = uniform(5, 20);
            std::vector<Collider*> expectedRay;
            for (Collider* c : detail::PhysicsRegistry::Colliders())
            {
                float distance = 0;
                Vector3 normal;
                if (detail::RayHitsShape(c->WorldShape(), ray, length, distance, normal))
                    expectedRay.push_back(c);
            }
            std::vector<Collider*> rayHits;
            for (const RaycastHit& hit : Physics::RaycastAll(ray, length))
                rayHits.push_back(hit.collider);
            std::sort(rayHits.begin(), rayHits.end(),
                      [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
            EXPECT_EQ(rayHits, expectedRay);

            const Vector3 dir = Vector3{uniform(-0.5f, 0.5f), 0, 1}.normalized();
            const float capsuleRadius = uniform(0.1f, 1);
            const std::vector<RaycastHit> expected =
                SweepEveryCollider(at, at + Vector3::up(), capsuleRadius, dir.normalized(), length);
            const std::vector<RaycastHit> all =
                Physics::CapsuleCastAll(at, at + Vector3::up(), capsuleRadius, dir, length);
            ASSERT_EQ(all.size(), expected.size());
            for (size_t i = 0; i < all.size(); ++i)
                EXPECT_EQ(all[i].collider, expected[i].collider);
            found += all.size();
            std::vector<Collider*> masked;
            for (const RaycastHit& hit :
                 Physics::CapsuleCastAll(at, at + Vector3::up(), capsuleRadius, dir, length, mask))
                masked.push_back(hit.collider);
            std::vector<Collider*> expectedMasked;
            for (const RaycastHit& hit : expected)
                if ((mask >> hit.collider->gameObject().layer() & 1) != 0)
                    expectedMasked.push_back(hit.collider);
            EXPECT_EQ(masked, expectedMasked);
        }
        if (round % 4 == 3)
            field.engine.Step(Engine::DefaultStep);
    }
    EXPECT_GT(found, 200u);
}

TEST(BroadPhaseTest, CastsPastTriggersMeetWhatSweepingEverySolidMeetsWhileUnitsTurnAndTheirBoxesMove)
{
    // Units (controllers) shoulder to shoulder, each with a trigger box that moves and turns with it, and loose trigger
    // balls among them; between casts some units step or turn, which the index and their kept shapes learn only when
    // read: a cast that passes over triggers answers as sweeping every solid collider, one that does not as sweeping
    // every collider.
    Engine engine;
    SeededUniform uniform(41);
    std::vector<GameObject*> units;
    std::vector<GameObject*> balls;
    for (int32_t i = 0; i < 48; ++i)
    {
        GameObject& unit = engine.CreateObject("unit" + std::to_string(i));
        const int32_t row = i / 8;
        unit.transform().SetPosition({static_cast<float>(i % 8) * 0.95f, 0, static_cast<float>(row) * 0.95f});
        auto& controller = unit.AddComponent<CharacterController>();
        controller.radius = 0.45f;
        controller.height = 2;
        controller.center = {0, 1, 0};
        GameObject& hitBox = engine.CreateObject("box" + std::to_string(i));
        hitBox.transform().SetParent(&unit.transform(), false);
        hitBox.transform().SetLocalPosition({0, 1, 0.6f});
        auto& box = hitBox.AddComponent<BoxCollider>();
        box.size = {0.8f, 1, 0.8f};
        box.isTrigger = true;
        units.push_back(&unit);
        if (i % 4 == 0)
        {
            GameObject& ball = engine.CreateObject("ball" + std::to_string(i));
            ball.transform().SetPosition({uniform(0, 7), 1, uniform(0, 5)});
            auto& sphere = ball.AddComponent<SphereCollider>();
            sphere.radius = 0.4f;
            sphere.isTrigger = true;
            balls.push_back(&ball);
        }
    }
    engine.Step(Engine::DefaultStep);
    Physics::Blockers blockers;
    size_t solidHits = 0;
    size_t triggerHits = 0;
    for (int32_t probe = 0; probe < 300; ++probe)
    {
        SCOPED_TRACE(probe);
        if (probe % 50 == 49)
            engine.Step(Engine::DefaultStep);
        GameObject& mover = *units[static_cast<size_t>(probe * 7) % units.size()];
        if (probe % 3 == 0)
            mover.transform().SetRotation(Quaternion::Euler(0, uniform(0, 360), 0));
        else
            mover.transform().SetPosition(mover.transform().position() + Vector3{uniform(-0.1f, 0.1f), 0,
                                                                                 uniform(-0.1f, 0.1f)});
        GameObject& ball = *balls[static_cast<size_t>(probe) % balls.size()];
        ball.transform().SetPosition({uniform(0, 7), 1, uniform(0, 5)});
        const Vector3 from = units[static_cast<size_t>(probe) % units.size()]->transform().position();
        const Vector3 to = from + Vector3{0, 2, 0};
        const float angle = uniform(0, 6.2831853f);
        const Vector3 dir{std::sin(angle), 0, std::cos(angle)};
        const float reach = uniform(0.3f, 6);
        // The first queries after the moves are the any-hit casts, a solids-only one first.
        const bool anySolid =
            Physics::CapsuleCastHitsAny(from, to, 0.55f, dir, reach, ~0, blockers, QueryTriggerInteraction::Ignore);
        const bool anyAtAll =
            Physics::CapsuleCastHitsAny(from, to, 0.55f, dir, reach, ~0, QueryTriggerInteraction::Collide);
        const size_t solids = ExpectCastsSweepEveryCollider(from, to, 0.55f, dir, reach, QueryTriggerInteraction::Ignore);
        const size_t every = ExpectCastsSweepEveryCollider(from, to, 0.55f, dir, reach, QueryTriggerInteraction::Collide);
        EXPECT_EQ(anySolid, solids > 0);
        EXPECT_EQ(anyAtAll, every > 0);
        solidHits += solids;
        triggerHits += every - solids;
    }
    EXPECT_GT(solidHits, 100u);
    EXPECT_GT(triggerHits, 50u);
}

TEST(BroadPhaseTest, QueriesBetweenStepsFollowWhatMovedTurnedGrewCameOrWentSinceTheStep)
{
    for (const int32_t count : {160, 600})
    {
        SCOPED_TRACE(count);
        CheckQueriesBetweenSteps(count);
    }
}

TEST(BroadPhaseTest, ACrowdThatFillsEveryQuerysBoxIsFoundExactlyWhileTheIndexLapsesAndAfterIt)
{
    // A small crowd whose every query box holds nearly all of it: the index stops following it for a while and
    // reads every place anew when it resumes; moves, turns and new colliders fall on both sides of that.
    Engine engine;
    SeededUniform uniform(23);
    std::vector<Transform*> crowd;
    for (int32_t i = 0; i < 40; ++i)
    {
        GameObject& object = engine.CreateObject("c" + std::to_string(i));
        object.transform().SetPosition({uniform(-2, 2), 0, uniform(-2, 2)});
        auto& cc = object.AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        cc.radius = 0.5f;
        crowd.push_back(&object.transform());
    }
    engine.Step(Engine::DefaultStep);
    size_t found = 0;
    for (int32_t query = 0; query < 1200; ++query)
    {
        SCOPED_TRACE(query);
        Transform& t = *crowd[static_cast<size_t>(query) % crowd.size()];
        // Now and then one walks out of the crowd and back, far enough to leave a query's box.
        const float away = query % 7 == 0 ? 30.0f : 0.0f;
        t.SetPosition({uniform(-2, 2) + away, 0, uniform(-2, 2)});
        if (query % 300 == 150)
        {
            GameObject& late = engine.CreateObject("late" + std::to_string(query));
            late.transform().SetPosition({uniform(-2, 2), 0, uniform(-2, 2)});
            late.AddComponent<SphereCollider>().radius = 1;
            crowd.push_back(&late.transform());
        }
        const Vector3 at{uniform(-2, 2), 1, uniform(-2, 2)};
        const float radius = uniform(0.5f, 2);
        const std::vector<Collider*> ball = Physics::OverlapSphere(at, radius);
        EXPECT_EQ(ball, OverlapsByEveryCollider(detail::WorldShape::Capsule(at, at, radius)));
        found += ball.size();
        if (query % 200 == 199)
            engine.Step(Engine::DefaultStep);
    }
    EXPECT_GT(found, 1200u);
}

TEST(BroadPhaseTest, ABallThatGrewAndMovedSinceTheStepIsFoundByItsNewReachInTheCellsBesideTheQuery)
{
    // Enough small balls that queries read the cells; the grown ball stands in the cell after the query's.
    Engine engine;
    SeededUniform uniform(41);
    for (int32_t i = 0; i < 700; ++i)
    {
        GameObject& object = engine.CreateObject("b" + std::to_string(i));
        object.transform().SetPosition({uniform(-60, 0), 0, uniform(-30, 30)});
        object.AddComponent<SphereCollider>().radius = 0.4f;
    }
    GameObject& grower = engine.CreateObject("grower");
    grower.transform().SetPosition({20.5f, 0, 0});
    auto& ball = grower.AddComponent<SphereCollider>();
    ball.radius = 0.4f;
    engine.Step(Engine::DefaultStep);
    ball.radius = 3;
    grower.transform().SetPosition({20.6f, 0, 0});
    const Vector3 at{17.9f, 0, 0};
    const std::vector<Collider*> found = Physics::OverlapSphere(at, 0.2f);
    EXPECT_EQ(found, OverlapsByEveryCollider(detail::WorldShape::Capsule(at, at, 0.2f)));
    EXPECT_EQ(found, std::vector<Collider*>{&ball});
}

TEST(BroadPhaseTest, ACarriedBallWhoseHolderWasSetAgainWhereItStoodIsFoundAsItIsNow)
{
    // Its place holds; its reach or whether it is a trigger changed since the step.
    struct Case
    {
        const char* name;
        bool grows;
        bool solidAsked;
        float fromX; // the query's box, along x
        float toX;
    };
    const Case cases[] = {
        {"grew", true, false, 17.9f, 18.0f},
        {"stopped being a trigger", false, true, 20.4f, 20.6f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine engine;
        SeededUniform uniform(43);
        for (int32_t i = 0; i < 300; ++i)
        {
            GameObject& object = engine.CreateObject("b" + std::to_string(i));
            object.transform().SetPosition({uniform(-60, 0), 0, uniform(-30, 30)});
            object.AddComponent<SphereCollider>().radius = 0.4f;
        }
        GameObject& holder = engine.CreateObject("holder");
        holder.transform().SetPosition({20.5f, 0, 0});
        GameObject& carried = engine.CreateObject("carried");
        carried.transform().SetParent(&holder.transform(), false);
        auto& ball = carried.AddComponent<SphereCollider>();
        ball.radius = 0.4f;
        ball.isTrigger = true;
        engine.Step(Engine::DefaultStep);
        if (c.grows)
            ball.radius = 3;
        else
            ball.isTrigger = false;
        // Set to the place it holds, a transform changes nothing; set elsewhere and back, it stands where it stood.
        const Vector3 stood = holder.transform().position();
        holder.transform().SetPosition({0, 0, 0});
        holder.transform().SetPosition(stood);
        std::vector<Collider*> found;
        ASSERT_TRUE(detail::CollidersNear(c.fromX, -0.1f, c.toX, 0.1f, found, ~0u, c.solidAsked));
        EXPECT_NE(std::find(found.begin(), found.end(), &ball), found.end());
    }
}

TEST(BroadPhaseTest, EveryColliderOfAnObjectFollowsItsMovesWhileOthersOfItComeAndGo)
{
    Engine engine;
    SeededUniform uniform(47);
    for (int32_t i = 0; i < 300; ++i)
    {
        GameObject& object = engine.CreateObject("b" + std::to_string(i));
        object.transform().SetPosition({uniform(-60, 0), 0, uniform(-30, 30)});
        object.AddComponent<SphereCollider>().radius = 0.4f;
    }
    GameObject& holder = engine.CreateObject("holder");
    holder.transform().SetPosition({20, 0, 0});
    std::vector<Collider*> held{&holder.AddComponent<BoxCollider>(), &holder.AddComponent<SphereCollider>()};
    // Another object's collider between them in the index, and one of the holder's gone.
    GameObject& gone = engine.CreateObject("gone");
    gone.transform().SetPosition({20, 0, 0});
    gone.AddComponent<SphereCollider>();
    held.push_back(&holder.AddComponent<CapsuleCollider>());
    engine.Step(Engine::DefaultStep);
    engine.world().DestroyImmediate(gone);
    for (const Vector3 to : {Vector3{30, 0, 5}, Vector3{-20, 0, 25}})
    {
        SCOPED_TRACE(to.x);
        holder.transform().SetPosition(to);
        std::vector<Collider*> found;
        ASSERT_TRUE(detail::CollidersNear(to.x - 0.1f, to.z - 0.1f, to.x + 0.1f, to.z + 0.1f, found));
        for (Collider* c : held)
            EXPECT_NE(std::find(found.begin(), found.end(), c), found.end());
        engine.Step(Engine::DefaultStep);
    }
}

/// Where walkers end that step into solid walls, among as many triggers as asked (wide boxes and small balls, in
/// the walls' cells), before and after the last wall stopped being a trigger.
std::vector<Vector3> WalkersAmongTriggers(int32_t triggers)
{
    Engine engine;
    SeededUniform uniform(31);
    for (int32_t i = 0; i < triggers; ++i)
    {
        GameObject& object = engine.CreateObject("t" + std::to_string(i));
        object.transform().SetPosition({uniform(-30, 30), 0, uniform(-30, 30)});
        Collider* c = nullptr;
        if (i % 2 == 0)
        {
            auto& box = object.AddComponent<BoxCollider>();
            box.size = {uniform(1, 5), 1, uniform(1, 5)};
            c = &box;
        }
        else
        {
            auto& ball = object.AddComponent<SphereCollider>();
            ball.radius = uniform(0.2f, 1);
            c = &ball;
        }
        c->isTrigger = true;
    }
    // Walls wider than a unit reaches; the last one is a trigger until the walkers have walked once.
    std::vector<BoxCollider*> walls;
    for (int32_t i = 0; i < 4; ++i)
    {
        GameObject& object = engine.CreateObject("wall" + std::to_string(i));
        object.transform().SetPosition({-15.0f + 10.0f * static_cast<float>(i), 0, 0});
        object.transform().SetRotation(Quaternion::Euler(0, 20.0f * static_cast<float>(i % 3), 0));
        auto& wall = object.AddComponent<BoxCollider>();
        wall.size = {6, 1, 1};
        wall.isTrigger = i == 3;
        walls.push_back(&wall);
    }
    std::vector<CharacterController*> walkers;
    for (int32_t i = 0; i < 8; ++i)
    {
        GameObject& object = engine.CreateObject("w" + std::to_string(i));
        const int32_t pair = i / 2; // two walkers before each wall
        object.transform().SetPosition(
            {-16.0f + 10.0f * static_cast<float>(pair) + 2.0f * static_cast<float>(i % 2), 0, -2});
        auto& cc = object.AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        cc.radius = 0.5f;
        walkers.push_back(&cc);
    }
    engine.Step(Engine::DefaultStep);
    std::vector<Vector3> ends;
    const auto walk = [&](Vector3 motion)
    {
        for (CharacterController* cc : walkers)
        {
            (void)cc->Move(motion);
            ends.push_back(cc->transform().position());
        }
    };
    walk({0, 0, 1.6f});
    walls[3]->isTrigger = false;
    walls[3]->transform().SetPosition(walls[3]->transform().position() + Vector3{0.1f, 0, 0});
    walk({0, 0, 0.2f});
    engine.Step(Engine::DefaultStep);
    walk({0.3f, 0, 0.2f});
    return ends;
}

TEST(BroadPhaseTest, WalkersMeetTheSameSolidsWhateverTheTriggersAroundThem)
{
    const std::vector<Vector3> alone = WalkersAmongTriggers(0);
    // The walls stop the first walkers and, once solid, the last wall stops its own.
    EXPECT_LT(alone[0].z, -0.9f);
    EXPECT_GT(alone[6].z, -0.5f);
    EXPECT_LT(alone[8 + 6].z, -0.9f);
    // Few colliders (read in id order) and many (read by cells).
    for (const int32_t triggers : {60, 900})
    {
        SCOPED_TRACE(triggers);
        EXPECT_EQ(WalkersAmongTriggers(triggers), alone);
    }
}

TEST(BroadPhaseTest, BetweenStepsTheIndexAnswersWhatAFreshIndexOverTheSameCollidersAnswers)
{
    // Walkers carrying trigger boxes and balls (their hit boxes and weapons) among solid posts: the walkers' moves
    // ask for solids alone while their children move with them, turn and grow; now and then a child that moved stops
    // being a trigger. Each query of the index kept since the step is asked again of an index made just then.
    Engine engine;
    SeededUniform uniform(53);
    std::vector<CharacterController*> walkers;
    std::vector<Collider*> carried;
    for (int32_t i = 0; i < 260; ++i)
    {
        GameObject& object = engine.CreateObject("w" + std::to_string(i));
        object.transform().SetPosition({uniform(-30, 30), 0, uniform(-30, 30)});
        object.SetLayer(8 + i % 2);
        auto& cc = object.AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        cc.radius = uniform(0.3f, 0.6f);
        walkers.push_back(&cc);
        GameObject& hit = engine.CreateObject("hit" + std::to_string(i));
        hit.transform().SetParent(&object.transform(), false);
        hit.transform().SetLocalPosition({0, 1, 0});
        hit.SetLayer(object.layer());
        auto& box = hit.AddComponent<BoxCollider>();
        box.size = {0.8f, 2, 0.8f};
        box.isTrigger = true;
        carried.push_back(&box);
        GameObject& weapon = engine.CreateObject("weapon" + std::to_string(i));
        weapon.transform().SetParent(&object.transform(), false);
        weapon.transform().SetLocalPosition({0, 1, uniform(0.5f, 1.5f)});
        weapon.SetLayer(10);
        auto& ball = weapon.AddComponent<SphereCollider>();
        ball.radius = uniform(0.2f, 0.6f);
        ball.isTrigger = true;
        carried.push_back(&ball);
    }
    for (int32_t i = 0; i < 80; ++i)
    {
        GameObject& post = engine.CreateObject("post" + std::to_string(i));
        post.transform().SetPosition({uniform(-30, 30), 0, uniform(-30, 30)});
        post.SetLayer(8 + i % 3);
        post.AddComponent<BoxCollider>().size = {uniform(0.5f, 2), 2, uniform(0.5f, 2)};
    }
    size_t met = 0;
    for (int32_t round = 0; round < 12; ++round)
    {
        SCOPED_TRACE(round);
        engine.Step(Engine::DefaultStep);
        for (int32_t query = 0; query < 6; ++query)
        {
            for (int32_t k = 0; k < 40; ++k)
            {
                CharacterController& walker = *walkers[static_cast<size_t>(uniform(0, 259.99f))];
                if (uniform(0, 1) < 0.3f)
                    walker.transform().SetRotation(Quaternion::Euler(0, uniform(0, 360), 0));
                (void)walker.Move({uniform(-1.5f, 1.5f), 0, uniform(-1.5f, 1.5f)});
            }
            for (int32_t k = 0; k < 6; ++k)
            {
                Collider& c = *carried[static_cast<size_t>(uniform(0, 519.99f))];
                if (uniform(0, 1) < 0.5f)
                    c.transform().SetLocalScale(Vector3::one() * uniform(0.5f, 2));
                else
                {
                    // Read at once when it moves: it stopped being a trigger.
                    c.isTrigger = !c.isTrigger;
                    c.transform().SetLocalPosition(c.transform().localPosition() + Vector3{0, 0, 0.1f});
                }
            }
            for (int32_t k = 0; k < 3; ++k)
            {
                // Set again where it stood, by its holder or by itself: what changed is whether it is a trigger or
                // its size.
                Collider& c = *carried[static_cast<size_t>(uniform(0, 519.99f))];
                if (uniform(0, 1) < 0.5f)
                    c.isTrigger = !c.isTrigger;
                else if (auto* ball = dynamic_cast<SphereCollider*>(&c))
                    ball->radius *= 1.25f;
                Transform& set = uniform(0, 1) < 0.5f ? c.transform() : *c.transform().parent();
                set.SetLocalPosition(set.localPosition());
            }
            const float x = uniform(-30, 30);
            const float z = uniform(-30, 30);
            const float side = uniform(0.5f, 3);
            const uint32_t mask = query % 3 == 0 ? ~0u : 1u << (8 + query % 3);
            std::vector<Collider*> kept;
            std::vector<Collider*> keptTriggers;
            // The kept index takes the changes first, so that the fresh one is made over what they left.
            ASSERT_TRUE(detail::CollidersNear(x, z, x + side, z + side, kept, mask, true));
            detail::SpatialIndex fresh;
            for (Collider* c : detail::PhysicsRegistry::Colliders())
                fresh.Add(*c);
            fresh.Refresh();
            std::vector<Collider*> anew;
            ASSERT_TRUE(fresh.Near(x, z, x + side, z + side, anew, mask, true));
            EXPECT_EQ(kept, anew);
            ASSERT_TRUE(detail::CollidersNear(x - side, z, x, z + side, keptTriggers, mask));
            ASSERT_TRUE(fresh.Near(x - side, z, x, z + side, anew, mask));
            EXPECT_EQ(keptTriggers, anew);
            met += kept.size() + keptTriggers.size();
        }
    }
    EXPECT_GT(met, 100u);
}

TEST(BroadPhaseTest, SetsToTheBitsTheyHoldMoveNothingWhileTheIndexAnswersAsAFreshOne)
{
    // Walkers carrying trigger boxes among posts, many of them set again each query to the place, turn or scale they
    // hold (a holder or its child). Each query of the kept index is asked again of one made just then; a post set
    // again is not reported moved to the trigger pass, one that went elsewhere and back is.
    Engine engine;
    SeededUniform uniform(61);
    std::vector<CharacterController*> walkers;
    std::vector<BoxCollider*> carried;
    std::vector<BoxCollider*> posts;
    for (int32_t i = 0; i < 200; ++i)
    {
        GameObject& object = engine.CreateObject("w" + std::to_string(i));
        object.transform().SetPosition({uniform(-25, 25), 0, uniform(-25, 25)});
        object.SetLayer(8 + i % 2);
        auto& cc = object.AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        cc.radius = uniform(0.3f, 0.6f);
        walkers.push_back(&cc);
        GameObject& hit = engine.CreateObject("hit" + std::to_string(i));
        hit.transform().SetParent(&object.transform(), false);
        hit.transform().SetLocalPosition({0, 1, uniform(0, 1)});
        hit.SetLayer(object.layer());
        auto& box = hit.AddComponent<BoxCollider>();
        box.size = {0.8f, 2, 0.8f};
        box.isTrigger = true;
        carried.push_back(&box);
    }
    for (int32_t i = 0; i < 60; ++i)
    {
        GameObject& post = engine.CreateObject("post" + std::to_string(i));
        post.transform().SetPosition({uniform(-25, 25), 0, uniform(-25, 25)});
        post.SetLayer(8 + i % 2);
        auto& box = post.AddComponent<BoxCollider>();
        box.size = {uniform(0.5f, 2), 2, uniform(0.5f, 2)};
        posts.push_back(&box);
    }
    const auto pick = [&uniform](const auto& list)
    { return list[static_cast<size_t>(uniform(0, 0.999f) * static_cast<float>(list.size()))]; };
    const auto setAgain = [&uniform](Transform& t)
    {
        const float kind = uniform(0, 1);
        if (kind < 0.4f)
            t.SetLocalPosition(t.localPosition());
        else if (kind < 0.7f)
            t.SetLocalRotation(t.localRotation());
        else
            t.SetLocalScale(t.localScale());
    };
    size_t met = 0;
    for (int32_t round = 0; round < 10; ++round)
    {
        SCOPED_TRACE(round);
        engine.Step(Engine::DefaultStep);
        for (int32_t query = 0; query < 6; ++query)
        {
            for (int32_t k = 0; k < 20; ++k)
                (void)pick(walkers)->Move({uniform(-1.5f, 1.5f), 0, uniform(-1.5f, 1.5f)});
            for (int32_t k = 0; k < 30; ++k)
            {
                BoxCollider& c = *pick(carried);
                setAgain(uniform(0, 1) < 0.5f ? c.transform() : *c.transform().parent());
            }
            const float x = uniform(-25, 25);
            const float z = uniform(-25, 25);
            const float side = uniform(0.5f, 3);
            const uint32_t mask = query % 3 == 0 ? ~0u : 1u << (8 + query % 2);
            std::vector<Collider*> kept;
            std::vector<Collider*> keptAll;
            ASSERT_TRUE(detail::CollidersNear(x, z, x + side, z + side, kept, mask, true));
            ASSERT_TRUE(detail::CollidersNear(x - side, z, x, z + side, keptAll, mask));
            detail::SpatialIndex fresh;
            for (Collider* c : detail::PhysicsRegistry::Colliders())
                fresh.Add(*c);
            fresh.Refresh();
            std::vector<Collider*> anew;
            ASSERT_TRUE(fresh.Near(x, z, x + side, z + side, anew, mask, true));
            EXPECT_EQ(kept, anew);
            ASSERT_TRUE(fresh.Near(x - side, z, x, z + side, anew, mask));
            EXPECT_EQ(keptAll, anew);
            met += kept.size() + keptAll.size();
        }
        // Posts set again are not moved; one set elsewhere and back is.
        std::vector<const Collider*> moved;
        (void)detail::RefreshPhysicsIndex(moved);
        BoxCollider& still = *posts[static_cast<size_t>(round)];
        BoxCollider& back = *posts[static_cast<size_t>(round) + 30];
        setAgain(still.transform());
        const Vector3 stood = back.transform().position();
        back.transform().SetPosition(stood + Vector3{0, 0, 3});
        back.transform().SetPosition(stood);
        moved.clear();
        ASSERT_TRUE(detail::RefreshPhysicsIndex(moved));
        EXPECT_EQ(std::count(moved.begin(), moved.end(), &still), 0);
        EXPECT_EQ(std::count(moved.begin(), moved.end(), &back), 1);
    }
    EXPECT_GT(met, 100u);
}

/// Still colliders listed with two indexes, half with each.
struct SetsField
{
    Engine engine;
    std::vector<Collider*> listed[2];
    std::vector<BoxCollider*> boxes;
    std::vector<SphereCollider*> balls;
    std::vector<CapsuleCollider*> capsules;
    std::vector<CharacterController*> walkers;
    detail::SpatialIndex kept[2];
    int32_t made = 0;

    template <class C> C& Make(Vector3 at, int32_t side)
    {
        GameObject& object = engine.CreateObject("c" + std::to_string(made++));
        object.transform().SetPosition(at);
        object.SetLayer(8 + made % 3);
        C& c = object.AddComponent<C>();
        listed[side].push_back(&c);
        kept[side].Add(c);
        return c;
    }
    void Destroy(Collider& c)
    {
        for (int32_t side = 0; side < 2; ++side)
            if (std::erase(listed[side], &c) > 0)
                kept[side].Remove(c);
        engine.world().DestroyImmediate(c.gameObject());
    }
};

TEST(BroadPhaseTest, AStillColliderWhoseSizesOrFlagAreSetIsAnsweredAsAFreshIndexAnswersAtEachStep)
{
    // Still colliders of each kind, two indexes over two halves of them; between steps one kind of set is made, and
    // after each step every cell of the field is asked of both kept indexes and of fresh ones over the same lists.
    const auto set = [](const char* property, Collider& c, const Variant& value)
    {
        const PropertyInfo* info = TypeRegistry::FindType(std::type_index(typeid(c)))->FindProperty(property);
        ASSERT_NE(info, nullptr);
        info->set(c, value);
    };
    const std::vector<std::pair<const char*, std::function<void(SetsField&, int32_t)>>> cases = {
        {"box size", [](SetsField& f, int32_t step) { f.boxes[static_cast<size_t>(step)]->size *= 2.5f; }},
        {"box center", [](SetsField& f, int32_t step) { f.boxes[static_cast<size_t>(step)]->center = {1.5f, 0, -1}; }},
        {"ball radius",
         [](SetsField& f, int32_t step) { f.balls[static_cast<size_t>(step)]->radius = step % 2 ? 0.1f : 1.8f; }},
        {"ball center", [](SetsField& f, int32_t step) { f.balls[static_cast<size_t>(step)]->center = {0, 0, 2}; }},
        {"capsule height", [](SetsField& f, int32_t step) { f.capsules[static_cast<size_t>(step)]->height = 5; }},
        {"capsule radius", [](SetsField& f, int32_t step) { f.capsules[static_cast<size_t>(step)]->radius = 2.6f; }},
        {"capsule center", [](SetsField& f, int32_t step) { f.capsules[static_cast<size_t>(step)]->center = {2, 0, 0}; }},
        {"capsule lying",
         [](SetsField& f, int32_t step)
         {
             CapsuleCollider& c = *f.capsules[static_cast<size_t>(step)];
             c.direction = 0;
             c.height = 6;
         }},
        {"walker radius", [](SetsField& f, int32_t step) { f.walkers[static_cast<size_t>(step)]->radius = 1.5f; }},
        {"walker height and center",
         [](SetsField& f, int32_t step)
         {
             CharacterController& c = *f.walkers[static_cast<size_t>(step)];
             c.height = 1.2f;
             c.center = {1.2f, 0.6f, 0};
         }},
        {"trigger flag",
         [](SetsField& f, int32_t step)
         {
             f.boxes[static_cast<size_t>(step)]->isTrigger = !f.boxes[static_cast<size_t>(step)]->isTrigger;
             f.walkers[static_cast<size_t>(step)]->isTrigger = true;
         }},
        {"template writes",
         [set](SetsField& f, int32_t step)
         {
             set("size", *f.boxes[static_cast<size_t>(step)],
                 detail::PropertyCodec<Vector3>::Write({3, 1, 3}));
             set("radius", *f.balls[static_cast<size_t>(step)], Variant(1.6f));
             set("isTrigger", *f.capsules[static_cast<size_t>(step)], Variant(true));
         }},
        {"set, then moved, then still",
         [](SetsField& f, int32_t step)
         {
             BoxCollider& c = *f.boxes[static_cast<size_t>(step / 2)];
             c.size *= 1.5f;
             if (step % 2 == 0)
                 c.transform().SetPosition(c.transform().position() + Vector3{0.5f, 0, 0});
         }},
        {"made, set, destroyed",
         [](SetsField& f, int32_t step)
         {
             SphereCollider& made = f.Make<SphereCollider>({2.0f * static_cast<float>(step), 0, 3}, step % 2);
             made.radius = 1.4f;
             SphereCollider& gone = *f.balls[static_cast<size_t>(step)];
             gone.radius = 2;
             std::erase(f.balls, &gone);
             f.Destroy(gone);
             f.balls.push_back(&made);
             // Made where the one just gone was, perhaps: its sizes set before it is listed.
             GameObject& object = f.engine.CreateObject("late" + std::to_string(step));
             auto& late = object.AddComponent<BoxCollider>();
             late.size = {2.5f, 1, 2.5f};
             f.listed[1].push_back(&late);
             f.kept[1].Add(late);
         }},
        {"another index's collider",
         [](SetsField& f, int32_t step)
         {
             for (Collider* c : f.listed[1])
                 if (auto* ball = dynamic_cast<SphereCollider*>(c); ball && (ball->gameObject().layer() + step) % 3 == 0)
                     ball->radius = ball->radius + 0.4f;
         }},
        {"more sets than the ring holds",
         [](SetsField& f, int32_t step)
         {
             f.balls[static_cast<size_t>(step)]->radius = 1.9f;
             SphereCollider& busy = *f.balls.back();
             for (int32_t k = 0; k < 1500; ++k)
                 busy.radius = k % 2 ? 0.5f : 0.6f;
         }},
        {"sets on another thread",
         [](SetsField& f, int32_t step)
         {
             SphereCollider& ball = *f.balls[static_cast<size_t>(step)];
             std::thread([&ball] { ball.radius = 2.2f; }).join();
         }},
    };
    for (const auto& [name, change] : cases)
    {
        SCOPED_TRACE(name);
        SetsField f;
        for (int32_t i = 0; i < 16; ++i)
        {
            const int32_t column = i % 4;
            const int32_t row = i / 4; // four to a row
            const float x = static_cast<float>(column) * 6 - 9;
            const float z = static_cast<float>(row) * 6 - 9;
            BoxCollider& box = f.Make<BoxCollider>({x, 0, z}, i % 2);
            box.isTrigger = i % 3 == 0;
            f.boxes.push_back(&box);
            f.balls.push_back(&f.Make<SphereCollider>({x + 2, 0, z}, (i + 1) % 2));
            f.capsules.push_back(&f.Make<CapsuleCollider>({x, 0, z + 2}, i % 2));
            CharacterController& walker = f.Make<CharacterController>({x + 2, 0, z + 2}, (i / 2) % 2);
            walker.center = {0, 1, 0};
            f.walkers.push_back(&walker);
        }
        f.kept[0].Refresh();
        f.kept[1].Refresh();
        for (int32_t step = 0; step < 8; ++step)
        {
            SCOPED_TRACE(step);
            change(f, step);
            for (int32_t side = 0; side < 2; ++side)
            {
                SCOPED_TRACE(side);
                f.kept[side].Refresh();
                detail::SpatialIndex fresh;
                for (Collider* c : f.listed[side])
                    fresh.Add(*c);
                fresh.Refresh();
                for (float x = -14; x < 14; x += 2)
                    for (float z = -14; z < 14; z += 2)
                        for (const bool solidOnly : {false, true})
                        {
                            std::vector<Collider*> kept;
                            std::vector<Collider*> anew;
                            ASSERT_TRUE(f.kept[side].Near(x, z, x + 0.5f, z + 0.5f, kept, ~0u, solidOnly));
                            ASSERT_TRUE(fresh.Near(x, z, x + 0.5f, z + 0.5f, anew, ~0u, solidOnly));
                            ASSERT_EQ(kept, anew) << x << ", " << z << (solidOnly ? ", solids" : "");
                        }
            }
        }
    }
}

TEST(BroadPhaseTest, CastsMeetVolumesFarFromTheirObjectsScaledUpOrAtTheEndOfALongSweep)
{
    Engine engine;
    GameObject& offset = engine.CreateObject("offset");
    offset.transform().SetPosition({0, 0, -50});
    auto& box = offset.AddComponent<BoxCollider>();
    box.center = {0, 1, 70}; // the volume stands at z 20 although its object is at -50
    box.size = {2, 2, 1};
    GameObject& scaled = engine.CreateObject("scaled");
    scaled.transform().SetPosition({6, 1, 40});
    scaled.transform().SetLocalScale({10, 10, 10});
    scaled.AddComponent<SphereCollider>().radius = 0.7f; // 7 in the world, reaching x -1
    GameObject& far = engine.CreateObject("far");
    far.transform().SetPosition({0, 1, 900});
    far.AddComponent<SphereCollider>().radius = 0.5f;

    struct Case
    {
        Vector3 from;
        float reach;
        const char* hit; // the nearest, or null
    };
    const Case cases[] = {
        {{0, 0, 0}, 100, "offset"},  // the offset volume first
        {{0, 0, 25}, 100, "scaled"}, // past it, the scaled ball's edge
        {{0, 0, 50}, 100, nullptr},  // nothing within 100
        {{0, 0, 50}, Physics::Infinity, "far"},
        {{0, 0, 0}, 18, nullptr}, // stops short of the offset volume
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.from.z) + " " + std::to_string(c.reach));
        RaycastHit hit;
        const bool capsule =
            Physics::CapsuleCast(c.from, c.from + Vector3{0, 2, 0}, 0.4f, Vector3::forward(), hit, c.reach);
        EXPECT_EQ(capsule ? hit.collider->name() : std::string("none"), c.hit ? c.hit : "none");
        const bool ray = Physics::Raycast(Ray(c.from + Vector3{0, 1, 0}, Vector3::forward()), hit, c.reach);
        EXPECT_EQ(ray ? hit.collider->name() : std::string("none"), c.hit ? c.hit : "none");
    }
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 20}, 0.1f), (std::vector<Collider*>{&box}));
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 1, 40}, 0.6f).size(), 1u);
}

TEST(BroadPhaseTest, ALevelCastPastUprightCapsulesBesideItsWayMeetsWhatSweepingStepByStepMeets)
{
    // An upright cast of radius 0.6 along z past a unit's capsule (radius 0.5) to one side: within 1.1 of the way it
    // is met, beyond it not, near the origin and far along the road alike; a tilted one crossing the way is met.
    struct Case
    {
        float originX;
        float side;
        float tiltDegrees;
    };
    const Case cases[] = {{0, 1.0f, 0},       {0, 1.0999f, 0}, {0, 1.1001f, 0},   {0, -1.0999f, 0},
                          {0, 1.102f, 0},     {0, 1.2f, 0},    {500, 1.0999f, 0}, {500, -1.1001f, 0},
                          {-700, 1.0999f, 0}, {0, 1.5f, 60},   {0, -1.5f, -60},   {0, 2.5f, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.originX) + " " + std::to_string(c.side) + " " + std::to_string(c.tiltDegrees));
        Engine engine;
        GameObject& unit = engine.CreateObject("unit");
        unit.transform().SetPosition({c.originX + c.side, 0, 5.1f});
        unit.transform().SetRotation(Quaternion::Euler(0, 0, c.tiltDegrees));
        unit.AddComponent<CharacterController>().center = {0, 1, 0};
        engine.Step(Engine::DefaultStep);
        const Vector3 from{c.originX, 0, 0};
        const Vector3 to = from + Vector3{0, 2, 0};
        const std::vector<RaycastHit> expected = SweepEveryCollider(from, to, 0.6f, Vector3::forward(), 10);
        RaycastHit hit;
        ASSERT_EQ(Physics::CapsuleCast(from, to, 0.6f, Vector3::forward(), hit, 10), !expected.empty());
        if (!expected.empty())
        {
            EXPECT_EQ(hit.collider, expected.front().collider);
            EXPECT_EQ(hit.distance, expected.front().distance);
        }
        if (c.tiltDegrees == 0 && c.originX == 0)
        {
            EXPECT_EQ(!expected.empty(), std::fabs(c.side) < 1.1f); // the table straddles the border as meant
        }
    }
}
TEST(BroadPhaseTest, EachChangeOfAStillCollidersSizesOrFlagsShowsAtTheNextPassAsAFreshPassAndAFreshIndexSeeIt)
{
    // Colliders that never move by themselves, passes apart: a box, a ball and a capsule carried by one body, loose
    // trigger posts beside them and a walker. Each row changes one size, flag, layer, enabling or the holder, or sets
    // what is already held; the pass kept since the last row and the physics index kept alike must answer as a pass
    // and an index made just then, and every row but those that change nothing must change their answers.
    Engine engine;
    std::vector<std::string> log;
    GameObject& holder = engine.CreateObject("holder");
    holder.SetLayer(8);
    holder.AddComponent<Rigidbody>().SetKinematic(true);
    const auto object = [&](const char* name, Vector3 at, bool carried) -> GameObject&
    {
        GameObject& o = engine.CreateObject(name);
        o.SetLayer(8);
        if (carried)
            o.transform().SetParent(&holder.transform(), false);
        o.transform().SetLocalPosition(at);
        o.AddComponent<TriggerLog>().log = &log;
        return o;
    };
    const auto post = [&](const char* name, Vector3 at) -> SphereCollider&
    {
        auto& ball = object(name, at, false).AddComponent<SphereCollider>();
        ball.radius = 0.4f;
        ball.isTrigger = true;
        return ball;
    };
    auto& box = object("box", {0, 0, 0}, true).AddComponent<BoxCollider>();
    box.isTrigger = true;
    auto& ball = object("ball", {3, 0, 0}, true).AddComponent<SphereCollider>();
    auto& pill = object("pill", {0, 0, 3}, true).AddComponent<CapsuleCollider>();
    pill.radius = 0.25f;
    pill.height = 1;
    SphereCollider& east = post("east", {1.5f, 0, 0});
    (void)post("north", {0, 0, 4.5f});
    (void)post("west", {-4.3f, 1, 0});
    auto& walker = object("walker", {-3, 0, 0}, false).AddComponent<CharacterController>();
    walker.center = {0, 1, 0};
    const auto setByTemplate = [](Collider& c, const char* property, const Variant& value)
    { TypeRegistry::FindType(std::type_index(typeid(c)))->FindProperty(property)->set(c, value); };
    struct Row
    {
        const char* what;
        std::function<void()> change;
        bool changes;
    };
    const std::vector<Row> rows = {
        {"first pass", [] {}, true},
        {"the box grows along x to the east post", [&] { box.size = {3, 1, 1}; }, true},
        {"the box's center moves away", [&] { box.center = {0, 0, -3}; }, true},
        {"the ball grows to the east post", [&] { ball.radius = 1.2f; }, true},
        {"the east post stops being a trigger", [&] { east.isTrigger = false; }, true},
        {"the east post a trigger again", [&] { east.isTrigger = true; }, true},
        {"the east post on a layer the others ignore",
         [&]
         {
             Physics::IgnoreLayerCollision(8, 9);
             east.gameObject().SetLayer(9);
         },
         true},
        {"the layers meet again", [&] { Physics::IgnoreLayerCollision(8, 9, false); }, true},
        {"the east post switched off", [&] { east.SetEnabled(false); }, true},
        {"the east post switched on", [&] { east.SetEnabled(true); }, true},
        {"the ball's center moves up", [&] { ball.center = {0, 5, 0}; }, true},
        {"the capsule gets longer upright", [&] { pill.height = 3; }, true},
        {"the capsule lies along z to the north post", [&] { pill.direction = 2; }, true},
        {"the capsule's center moves back", [&] { pill.center = {0, 0, -1}; }, true},
        {"the capsule grows fat", [&] { pill.radius = 2.5f; }, true},
        {"the walker grows to the west post", [&] { walker.radius = 1.2f; }, true},
        {"sizes and flags set to the bits they hold",
         [&]
         {
             box.size = box.size;
             ball.radius = 1.2f;
             pill.direction = 2;
             east.isTrigger = true;
         },
         false},
        {"a size set and set back between passes",
         [&]
         {
             ball.radius = 5;
             ball.radius = 1.2f;
         },
         false},
        {"the holder moves", [&] { holder.transform().SetPosition({0, 0, 1}); }, true},
        {"the holder shrinks", [&] { holder.transform().SetLocalScale({0.5f, 0.5f, 0.5f}); }, true},
        {"a template widens the box", [&] { setByTemplate(box, "size", Vector3{20, 1, 1}); }, true},
        {"a template shrinks the capsule", [&] { setByTemplate(pill, "radius", 0.1f); }, true},
        {"a template stretches the capsule to the north post", [&] { setByTemplate(pill, "height", 10.0f); }, true},
        {"a template turns the capsule upright", [&] { setByTemplate(pill, "direction", 1); }, true},
        {"a template makes the box solid", [&] { setByTemplate(box, "isTrigger", false); }, true},
    };
    detail::TriggerPass pass;
    std::vector<std::string> before;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        row.change();
        log.clear();
        std::vector<const Collider*> moved;
        const bool followed = detail::RefreshPhysicsIndex(moved);
        const std::vector<Collider*> colliders = detail::PhysicsRegistry::Colliders();
        pass.Run(colliders, followed ? &moved : nullptr);
        // What goes on is what a fresh pass finds entered.
        std::vector<std::string> kept;
        for (const std::string& line : log)
            if (const size_t at = line.find(":stay "); at != std::string::npos)
                kept.push_back(line.substr(0, at) + ":enter " + line.substr(at + 6));
            else if (line.find(":exit ") == std::string::npos)
                kept.push_back(line);
        log.clear();
        detail::TriggerPass freshPass;
        freshPass.Run(colliders);
        EXPECT_EQ(kept, log);
        std::vector<std::string> now = log;
        detail::SpatialIndex fresh;
        for (Collider* c : colliders)
            fresh.Add(*c);
        fresh.Refresh();
        for (float x = -7; x < 7; x += 0.5f)
            for (float z = -6; z < 7; z += 0.5f)
                for (const bool solidOnly : {true, false})
                {
                    std::vector<Collider*> near;
                    std::vector<Collider*> anew;
                    ASSERT_TRUE(detail::CollidersNear(x, z, x + 0.5f, z + 0.5f, near, ~0u, solidOnly));
                    ASSERT_TRUE(fresh.Near(x, z, x + 0.5f, z + 0.5f, anew, ~0u, solidOnly));
                    ASSERT_EQ(near, anew) << x << " " << z << " " << solidOnly;
                    for (const Collider* c : anew)
                        now.push_back(c->name());
                    now.emplace_back("|");
                }
        EXPECT_EQ(now != before, row.changes);
        before = std::move(now);
    }
}
} // namespace
} // namespace zev
