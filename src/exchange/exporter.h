// Tells the container what has changed in the document, or what is selected in it.
#pragma once

#include <cstdint>

#include "exchange/records.h"
#include "model/erdmodell.h"

namespace velk {

// The SetDB events. During each of them the container may go on loading, or reorder the document;
// the sink sees to it that nothing is freed.
class ReportSink {
public:
    virtual void FireSetDBgeneral(const GeneralRecord& record) = 0;
    virtual void FireSetDBfile1(const TableRecord& record) = 0;
    virtual void FireSetDBfile2(const PlacementRecord& record, Status status) = 0;
    virtual void FireSetDBfiletrigger(const TableTriggerRecord& record, Status status) = 0;
    virtual void FireSetDBfield1(const FieldRecord& record) = 0;
    virtual void FireSetDBfield2(const FieldDetailsRecord& record, Status status) = 0;
    virtual void FireSetDBfieldtrigger(const FieldTriggerRecord& record, Status status) = 0;
    virtual void FireSetDBindex(const IndexRecord& record, std::int16_t linkId, Status status) = 0;
    virtual void FireSetDBindexfield(const IndexEntryRecord& record, Status status) = 0;
    virtual void FireSetDBassociation(const EndRecord& record, Status status,
                                      const EndRulesRecord& rules) = 0;
    virtual void FireSetDBassofield(const PairRecord& record, Status status) = 0;
    virtual void FireSetDBsequence(const SequenceRecord& record, Status status) = 0;
    virtual void FireSetDBArea(const AreaRecord& record, Status status) = 0;
    virtual void FireSetDBAreaExtent(const ExtentRecord& record, Status status) = 0;
    virtual void FireSetDBUDA(const UdaRecord& record, Status status) = 0;

protected:
    ~ReportSink() = default;
};

// Reports the settings and every change, resets the statuses and frees what was deleted. What
// changes while the events are being handled is reported too, now or next time.
void SendChanges(erdmodell& document, bool grid, ReportSink& sink);

// Reports the selected tables in full, the topmost first, with the selected associations among
// them. It changes nothing.
void SendSelectedTables(const erdmodell& document, ReportSink& sink);

}  // namespace velk
