#include "framework/placement.h"

#include "automation/error.h"

namespace plat {

void Placed::Move(float left, std::optional<float> top, std::optional<float> width,
                  std::optional<float> height) {
    float w = width.value_or(width_), h = height.value_or(height_);
    if (w < 0 || h < 0) Raise(err::InvalidPropertyValue);
    Place(left, top.value_or(top_), w, h);
    PlacementChanged();
}

void Placed::Place(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

} // namespace plat
