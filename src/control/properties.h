// The properties that the container reads and writes, under its names for them.
#pragma once

#include <cstdint>
#include <string>

namespace velk {

// The values of the property `ok`. The container may write any other as well.
enum class Answer : std::int16_t { Refused = 0, Accepted = 1, Open = 2 };

// The values of the property `clipboard`. Any other does nothing.
enum class ClipboardRequest : std::int16_t { Forget = 0, Read = 1 };

// None of them is saved with the control.
struct Properties {
    // Modes of the pointer.
    bool drawassociation = false;
    bool zoom = false;
    bool sizable = false;

    // How the diagram is shown.
    bool candraw = false;
    bool raster = false;
    std::int16_t tableview = 2;
    std::int16_t associationview = 2;
    std::int16_t shortassonames = 8;
    std::int16_t fieldorder = 0;
    std::int16_t erdview = 0;

    // The container's answer to the question last asked.
    Answer ok = Answer::Accepted;
    std::int32_t ID = 0;
    std::string retparam;

    bool edit = true;
    ClipboardRequest clipboard = ClipboardRequest::Forget;

    // Kept for the container alone.
    bool updateassoview = false;
    std::string version = "Orbex ERD-Visualisation OCX 2.1.0.0";
};

}  // namespace velk
