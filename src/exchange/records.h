// The schema as it travels. A record holds the arguments that a SetERD method and its SetDB event
// have in common, in their order and with their types.
#pragma once

#include <cstdint>
#include <string>

#include "model/area.h"
#include "model/connector.h"
#include "model/label.h"

namespace velk {

struct GeneralRecord {
    // As both coordinates of the origin, it says that the tables have never been placed.
    static constexpr float kNoStoredPositions = 10000;

    std::string name;
    std::string version;
    // Loader::SetERDgeneral falls back to a default origin if either coordinate is not a number or
    // is too large.
    float originX = 0;
    float originY = 0;
    // Zoom and print scale may hold any number here; the loader replaces those out of range when
    // it takes them over.
    std::int16_t zoom = 0;
    std::int16_t printScale = 0;
    std::int16_t tableView = 0;
    // May hold a number that has no enumerator. assoziation::GetLabelLines gives no lines for a
    // view other than FieldPairs and Names.
    AssociationView associationView{};
    std::int16_t secondAssociationView = 0;
    std::int16_t gridSize = 0;
    bool grid = false;
    std::string viewName;
    bool logical = false;
    // Free text that is searched for an orientation word, so other words around it do no harm.
    std::string printOrientation;
};

// Loader::ApplyERDfile1 takes its own copy, and Admit gets that by non-const reference, so
// admission can alter the record without touching the caller's.
struct TableRecord {
    std::int32_t id = 0;
    std::string name;
    std::string dumpName;
    std::string label;
    std::string description;
    std::string replication;
    bool hidden = false;
    bool frozen = false;
    std::string validation;
    std::string validationMessage;
    std::string labelAttribute;
    std::string validationAttribute;
    // Refers to the area by number, whereas ExtentRecord refers to it by id.
    std::int16_t areaNumber = 0;
    std::string type;
};

struct PlacementRecord {
    // A width or height that the container leaves to the control.
    static constexpr float kDefaultLength = -1;

    std::int32_t tableId = 0;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool onGrid = false;
    std::int32_t linkId = 0;
};

// The part that table and field triggers have in common; each embeds it next to its own keys.
struct TriggerRecord {
    std::string code;
    std::string file;
    bool checkCrc = false;
    bool overridable = false;
};

struct TableTriggerRecord {
    std::int32_t tableId = 0;
    std::string event;
    TriggerRecord trigger;
};

// Has no event, unlike TableTriggerRecord: table and field id are the whole key.
struct FieldTriggerRecord {
    std::int32_t tableId = 0;
    std::int32_t fieldId = 0;
    TriggerRecord trigger;
};

struct FieldRecord {
    std::int32_t tableId = 0;
    std::int32_t id = 0;
    std::string name;
    std::string dataType;
    std::string format;
    std::string label;
    std::string columnLabel;
    std::string initial;
    std::int16_t order = 0;
    std::int16_t position = 0;
    std::int16_t decimals = 0;
    std::string description;
    std::string help;
    bool mandatory = false;
    bool caseSensitive = false;
    std::int16_t extent = 0;
};

// The second half of a field, sent after FieldRecord and matched to it by both ids.
struct FieldDetailsRecord {
    std::int32_t tableId = 0;
    std::int32_t fieldId = 0;
    std::string validation;
    std::string validationMessage;
    std::string labelAttribute;
    std::string columnLabelAttribute;
    std::string formatAttribute;
    std::string initialAttribute;
    std::string helpAttribute;
    std::string validationAttribute;
    std::string viewAs;
    std::int32_t sqlWidth = 0;
    std::int16_t areaNumber = 0;
    std::string lobSize;
    std::int16_t clobType = 0;
    std::string codePage;
    std::string collation;
    std::int32_t linkId = 0;
};

// Without the link id, which comes in with 32 bits and goes out with 16.
struct IndexRecord {
    std::int32_t tableId = 0;
    std::int32_t id = 0;
    std::string name;
    std::string description;
    bool primary = false;
    bool active = false;
    bool unique = false;
    bool word = false;
    bool abbreviated = false;
    std::int16_t areaNumber = 0;
};

struct IndexEntryRecord {
    std::int32_t tableId = 0;
    std::int32_t indexId = 0;
    std::int32_t fieldId = 0;
    std::int16_t position = 0;
    bool ascending = false;
};

// An association end takes two records, since its event has the status between them.
struct EndRecord {
    std::int32_t tableId = 0;
    std::int32_t id = 0;
    std::int32_t partnerId = 0;
    std::string foreignKey;
    std::string description;
    bool primary = false;  // not kept
    std::string name;
    bool mandatory = false;
    std::int16_t cardinality = 0;
    // Can be a number that is no side; assoziation::Route tests an end's side with IsValid before
    // it computes bends.
    Side side{};
    std::int16_t slot = 0;
};

struct EndRulesRecord {
    bool parent = false;
    std::int16_t deleteStatus = 0;
    std::int16_t writeStatus = 0;
    bool changeParent = false;
    bool active = false;
};

// Has room for both a field id and a literal value, while the FieldPair in the model holds just
// one of the two as its operand.
struct PairRecord {
    std::int32_t attributeId = 0;
    std::int32_t tableId = 0;
    std::int32_t endId = 0;
    std::int32_t fieldId = 0;
    // Pairs are kept sorted by this number, see assoziation::InsertPair, so they need not arrive
    // in order.
    std::int16_t order = 0;
    std::string joinOperator;
    std::string value;
};

// Values of 64 bits travel as decimal texts.
struct SequenceRecord {
    // With kNoId the loader asks the document for a new id; another value is taken over as it is.
    // The same holds for AreaRecord.
    std::int32_t id = 0;
    std::string name;
    std::int16_t number = 0;
    std::string initial;
    std::string increment;
    std::string limit;
    bool limitActive = false;
    bool cycle = false;
};

// Name and number must both be free, or Loader::SetERDArea refuses the record.
struct AreaRecord {
    std::int32_t id = 0;
    std::string name;
    std::int16_t number = 0;
    // Defaults to 0, which is none of the named types, whereas a new area defaults to Data. The
    // caller has to fill it in.
    AreaType type{};
    std::int16_t blockSize = 0;
    std::int16_t clusterSize = 0;
};

struct ExtentRecord {
    std::int32_t areaId = 0;
    // areaextent::kNextNumber asks for the number after the highest one in use. The default of 0
    // is an ordinary number and can clash.
    std::int32_t number = 0;
    std::int16_t type = 0;
    std::int32_t size = 0;
    std::string path;
};

struct UdaDefinitionRecord {
    std::string level;
    std::int32_t ownerId = 0;
    std::int16_t order = 0;
    std::string name;
    std::string value;
    std::string initial;
    std::string type;
};

struct UdaRecord {
    std::string level;
    // The id of a table, a field or an association end; the level decides which of them is
    // searched.
    std::int32_t ownerId = 0;
    // Must match a definition of the same level. The stored attribute takes its spelling from
    // there.
    std::string name;
    std::string value;
};

}  // namespace velk
