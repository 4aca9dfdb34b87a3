// Builds the document from the container's SetERD calls, one object at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "exchange/records.h"
#include "model/erdmodell.h"
#include "text/message.h"
#include "text/names.h"

namespace velk {

// What a load needs from the control. During each of these calls the container may go on loading,
// or reorder the document; the host sees to it that nothing is freed.
class LoadHost {
public:
    virtual bool RequestKeywordCheck(const std::string& name, NameRule rule) = 0;
    virtual std::optional<std::string> MakeUniqueName(std::string name, NameKind kind) = 0;
    virtual void MarkModified() = 0;
    virtual void ShowWarning(Message message) = 0;
    // Every box, line and label as it is to be drawn.
    virtual void LayOutAllTables() = 0;

protected:
    ~LoadHost() = default;
};

// What a fresh load brings counts as known to the container. What an additive one brings is
// reported as new, under names that the container has accepted. Other numbers begin no load.
enum class LoadMode : std::int16_t { Fresh = 0, Additive = 1 };

// A step gives false and changes nothing when what it refers to is missing, or when what it is to
// create exists. Outside a load the steps act as in a fresh one.
class Loader {
public:
    Loader(erdmodell& document, LoadHost& host) : document_(document), host_(host) {}

    // A fresh load frees the schema, but does not end an additive load that is under way.
    void SetERD(LoadMode mode);
    // All but the grid flag, which is the control's.
    void SetERDgeneral(const GeneralRecord& record);

    void ApplyERDfile1(TableRecord record);
    bool SetERDfile2(const PlacementRecord& record, const std::string& linkTableName);
    bool SetERDfiletrigger(const TableTriggerRecord& record);
    bool SetERDfield1(const FieldRecord& record);
    bool SetERDfield2(const FieldDetailsRecord& record, const std::string& linkTableName);
    bool SetERDfieldtrigger(const FieldTriggerRecord& record);
    bool SetERDindex(const IndexRecord& record, std::int32_t linkId, const std::string& linkName);
    bool SetERDindexfield(const IndexEntryRecord& record, bool abbreviated);
    bool SetERDassociation(const EndRecord& record, const EndRulesRecord& rules);
    bool SetERDassofield(const PairRecord& record);

    bool SetERDsequence(const SequenceRecord& record);
    bool SetERDArea(const AreaRecord& record);
    bool SetERDAreaExtent(const ExtentRecord& record);
    bool SetERDUDACfg(const UdaDefinitionRecord& record);
    bool SetERDUDA(const UdaRecord& record);

    // Runs the document's passes and tells which kind of load has ended. The layouts are then due.
    LoadMode FinishLoad();

private:
    // False for what is no number, and for what a few sums could make infinite.
    static bool IsUsable(float length) { return length > -1e30F && length < 1e30F; }

    Status LoadedStatus() const { return additive_ ? Status::New : Status::Unchanged; }

    // load_tables.cpp
    bool Admit(TableRecord& record);
    bool AcceptsName(const std::string& name);
    int Place(tabelle& table, const PlacementRecord& record) const;
    std::string MakeUniqueFieldName(const tabelle& table, const std::string& name);
    feld* FindField(ElementId tableId, ElementId fieldId) const;
    Trigger LoadedTrigger(const TriggerRecord& record) const;

    // loader.cpp
    std::optional<ElementId> ClaimId(ElementId given, const auto& taken);
    UdaList* FindAttributes(UdaScope scope, ElementId owner) const;
    void FinishFreshLoad();
    void FinishAdditiveLoad();

    erdmodell& document_;
    LoadHost& host_;
    bool additive_ = false;
    bool noStoredPositions_ = false;
    bool awaitsFirstTable_ = false;
    bool tablesRenamed_ = false;
    bool fieldsRenamed_ = false;
};

}  // namespace velk
