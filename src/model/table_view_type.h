// How much of each table the diagram shows.
#pragma once

namespace velk {

// The container's code: 1 names only, 2 field rows, 3 field rows with data types, plus 4 for
// colouring by index level and 0x100 for a label line in the header.
class TableViewType {
public:
    constexpr void SetCode(int code) {
        const int rows = code & kRowsMask;
        code_ = (rows < kFieldRows ? kNamesOnly : rows | (code & kColours)) | (code & kLabelLine);
    }
    constexpr int GetCode() const { return code_; }

    constexpr bool ShowsFields() const { return (code_ & kRowsMask) >= kFieldRows; }
    constexpr bool HidesFields() const { return !ShowsFields(); }
    constexpr bool ShowsDataTypes() const { return (code_ & kRowsMask) == kRowsWithTypes; }
    constexpr bool ColoursByIndex() const { return (code_ & kColours) != 0; }
    constexpr bool HasLabelLine() const { return (code_ & kLabelLine) != 0; }

private:
    static constexpr int kNamesOnly = 1;
    static constexpr int kFieldRows = 2;
    static constexpr int kRowsWithTypes = 3;
    static constexpr int kRowsMask = 3;
    static constexpr int kColours = 4;
    static constexpr int kLabelLine = 0x100;

    int code_ = kFieldRows;
};

}  // namespace velk
