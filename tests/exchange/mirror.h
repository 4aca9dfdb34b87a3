// The schema as a container knows it that has only the SetDB events to go by.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "exchange/exporter.h"

namespace velk::test {

// It leaves out what changes unreported: the sizes that layout gives, the attribute ids of pairs,
// ends with a negative partner id, which stand for associations that leave the view, and collapsed
// ends, which a table removed from a view leaves behind and merges unreported.
class Mirror final : public ReportSink {
public:
    // Starts again from what the container has loaded, which is all that is not new.
    void Learn(const erdmodell& document);

    // Throws at the first difference, or for an event whose status did not fit what was known.
    void CheckAgainst(const erdmodell& document) const;

    std::function<void()> meanwhile = [] {};  // what the container does from inside each event
    int events = 0;                           // other than SetDBgeneral

    void FireSetDBgeneral(const GeneralRecord&) override { meanwhile(); }
    void FireSetDBfile1(const TableRecord& record) override;
    void FireSetDBfile2(const PlacementRecord& record, Status status) override;
    void FireSetDBfiletrigger(const TableTriggerRecord& record, Status status) override;
    void FireSetDBfield1(const FieldRecord& record) override;
    void FireSetDBfield2(const FieldDetailsRecord& record, Status status) override;
    void FireSetDBfieldtrigger(const FieldTriggerRecord& record, Status status) override;
    void FireSetDBindex(const IndexRecord& record, std::int16_t linkId, Status status) override;
    void FireSetDBindexfield(const IndexEntryRecord& record, Status status) override;
    void FireSetDBassociation(const EndRecord& record, Status status,
                              const EndRulesRecord& rules) override;
    void FireSetDBassofield(const PairRecord& record, Status status) override;
    void FireSetDBsequence(const SequenceRecord& record, Status status) override;
    void FireSetDBArea(const AreaRecord& record, Status status) override;
    void FireSetDBAreaExtent(const ExtentRecord& record, Status status) override;
    void FireSetDBUDA(const UdaRecord& record, Status status) override;

private:
    using Texts = std::map<std::string, std::string>;

    void Copy(const erdmodell& document, bool withNew);
    void Copy(const tabelle& table, const std::function<bool(Status)>& wanted);
    void Hold(const std::string& text);
    void Store(const std::string& path, const std::string& text, Status status);
    void StoreTrigger(const std::string& path, const TriggerRecord& trigger);
    void DropPartnersOf(const std::string& tablePath);
    void Handled();

    Texts objects_;   // by paths like "table 1/index 5/field 11/"
    Texts partners_;  // the id of an end's partner, by the end's path
    std::map<std::pair<std::int32_t, std::string>, std::string> values_;  // by owner and name
    std::set<std::string> collapsed_;  // the paths of the collapsed ends that it learned
    std::string held_;                 // of the events that wait for one with a status
    std::string complaint_;
};

}  // namespace velk::test
