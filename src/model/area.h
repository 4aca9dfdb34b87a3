// A storage area of the database, with its extents.
#pragma once

#include <cstdint>
#include <string>

#include "model/element.h"
#include "model/tracked_list.h"

namespace velk {

// The container may load any other number, which is kept.
enum class AreaType : std::int16_t { BeforeImage = 3, Data = 6, AfterImage = 7 };

// The last of the fixed areas, and the data area of a schema that has no other.
inline constexpr int kSchemaAreaNumber = 6;

struct areaextent {
    static constexpr std::int32_t kNextNumber = -1;

    std::int32_t number = kNextNumber;
    int type = 0;
    std::int32_t size = 0;  // 0 for variable length
    std::string path = ".";
    Status status = Status::New;
};

struct area {
    ElementId id = kNoId;
    AreaType type = AreaType::Data;
    int number = 0;
    std::string name;
    int blockSize = 0;
    int clusterSize = 1;
    Status status = Status::New;
    TrackedList<areaextent> extents;  // the most recent first

    // Adds nothing and gives none when the number is taken.
    areaextent* AddExtent(areaextent extent = {});
    void RemoveExtent(const areaextent& extent) { extents.Remove(extent); }
};

}  // namespace velk
