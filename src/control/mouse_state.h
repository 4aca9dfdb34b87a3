// Where the pointer is, and where and on what its left button went down.
#pragma once

#include <cstdint>
#include <optional>

#include "model/geometry.h"
#include "model/mouse_target.h"
#include "win/key_state.h"

namespace velk {

// Points are in client pixels.
class MouseState {
public:
    void Update(Point point) {
        previous_ = latest_;
        latest_ = point;
    }
    Point GetPrevious() const { return previous_; }
    Point GetLatest() const { return latest_; }

    // A press begins at the latest point.
    void SetStartPosition(MouseTarget target) {
        start_ = latest_;
        target_ = target;
    }
    void ClearStart() {
        start_.reset();
        target_ = MouseTarget::Nowhere;
    }
    MouseTarget GetTarget() const { return target_; }

    bool IsPressed() const { return start_.has_value(); }
    bool IsDraggingTable() const { return target_ == MouseTarget::Table && start_ != latest_; }

    // Panning and the lasso. Ctrl turns the one into the other at any time.
    bool IsPressOnBackground() const { return IsOnBackground() && !WasKeyDown(VK_CONTROL); }
    bool IsCtrlPressOnBackground() const { return IsOnBackground() && WasKeyDown(VK_CONTROL); }

    bool IsClick() const {
        if (!start_) return false;
        const std::int64_t x = start_->x - latest_.x;
        const std::int64_t y = start_->y - latest_.y;
        return x * x + y * y <= kClickTolerance * kClickTolerance;
    }

private:
    static constexpr std::int64_t kClickTolerance = 3;

    bool IsOnBackground() const { return IsPressed() && target_ == MouseTarget::Nowhere; }

    std::optional<Point> start_;
    Point previous_;
    Point latest_;
    MouseTarget target_ = MouseTarget::Nowhere;
};

}  // namespace velk
