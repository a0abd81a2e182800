/*
 * Keeps a rectangle and funnels each change, from code or from a late-bound call, through Move,
 * which checks the size, stores all four values and then notifies the derived class.
 */
#include "framework/placement.h"

#include "automation/error.h"
#include "framework/members.h"

namespace plat {

void Placed::Move(float left, std::optional<float> top, std::optional<float> width,
                  std::optional<float> height) {
    float w = width.value_or(width_), h = height.value_or(height_);
    if (w < 0 || h < 0) Raise(err::InvalidPropertyValue);
    // Place comes first, so that PlacementChanged already reads the new values.
    Place(left, top.value_or(top_), w, h);
    PlacementChanged();
}

// The lambdas capture this, so the member table must not be used after the object is gone.
void Placed::AddPlacementMembers(LateMembers& members) {
    auto optional = [](const Args& args, size_t i) -> std::optional<float> {
        // Both a skipped and a trailing argument count as not given: Move 10, , 50 keeps the top
        // and the height.
        if (i >= args.size() || args[i].IsMissing()) return std::nullopt;
        return CSng(args[i]);
    };
    members
        .Property(
            "Left", [this] { return Variant(left_); },
            [this](const Variant& v) { SetLeft(CSng(v)); })
        .Property(
            "Top", [this] { return Variant(top_); }, [this](const Variant& v) { SetTop(CSng(v)); })
        .Property(
            "Width", [this] { return Variant(width_); },
            [this](const Variant& v) { SetWidth(CSng(v)); })
        .Property(
            "Height", [this] { return Variant(height_); },
            [this](const Variant& v) { SetHeight(CSng(v)); })
        .Method("Move", [this, optional](Args& args) {
            if (args.empty() || args.size() > 4) Raise(err::WrongArgumentCount);
            Move(CSng(args[0]), optional(args, 1), optional(args, 2), optional(args, 3));
            return Variant();
        });
}

void Placed::Place(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

} // namespace plat
