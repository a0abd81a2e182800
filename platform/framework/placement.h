#pragma once
// The place and size that forms, control sites and child controls keep for their windows:
// four 32-bit floats in the container's scale (twips for forms, pixels for controls),
// fractions kept; the window takes them rounded. Move leaves out what is not given.

#include <optional>

namespace plat {

class LateMembers;

class Placed {
  public:
    virtual ~Placed() = default;

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float v) { Move(v, top_, width_, height_); }
    void SetTop(float v) { Move(left_, v, width_, height_); }
    void SetWidth(float v) { Move(left_, top_, v, height_); }
    void SetHeight(float v) { Move(left_, top_, width_, v); }
    // A negative size raises Invalid property value (380) and changes nothing.
    void Move(float left, std::optional<float> top = std::nullopt,
              std::optional<float> width = std::nullopt,
              std::optional<float> height = std::nullopt);

  protected:
    explicit Placed(float width = 0, float height = 0) : width_(width), height_(height) {}
    // The window follows the new values.
    virtual void PlacementChanged() = 0;
    // Late-bound Left, Top, Width, Height and Move(Left, [Top], [Width], [Height]).
    void AddPlacementMembers(LateMembers& members);
    // New values without PlacementChanged (the window has them already, or has none).
    void Place(float left, float top, float width, float height);

  private:
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace plat
