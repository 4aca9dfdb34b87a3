// Reporting the schema to the container, through the SetDB events.
#include "control/velk_ctrl.h"
#include "exchange/exporter.h"

namespace velk {

// Turns each call of an export into the container event of the same name, passing on the record
// and, where there is one, the status as they come. It keeps nothing but a reference to the
// control, so it must not outlive it. Each instance lives on the stack of one action, so whoever
// is handed the sink may use it only during that call.
class CVelkCtrl::SchemaEvents final : public ReportSink {
public:
    explicit SchemaEvents(CVelkCtrl& control) : control_(control) {}

    void FireSetDBgeneral(const GeneralRecord& record) override {
        control_.Fire(EventId::SetDBgeneral, record);
    }
    void FireSetDBfile1(const TableRecord& record) override {
        control_.Fire(EventId::SetDBfile1, record);
    }
    void FireSetDBfile2(const PlacementRecord& record, Status status) override {
        control_.Fire(EventId::SetDBfile2, record, status);
    }
    void FireSetDBfiletrigger(const TableTriggerRecord& record, Status status) override {
        control_.Fire(EventId::SetDBfiletrigger, record, status);
    }
    void FireSetDBfield1(const FieldRecord& record) override {
        control_.Fire(EventId::SetDBfield1, record);
    }
    void FireSetDBfield2(const FieldDetailsRecord& record, Status status) override {
        control_.Fire(EventId::SetDBfield2, record, status);
    }
    void FireSetDBfieldtrigger(const FieldTriggerRecord& record, Status status) override {
        control_.Fire(EventId::SetDBfieldtrigger, record, status);
    }
    void FireSetDBindex(const IndexRecord& record, std::int16_t linkId, Status status) override {
        control_.Fire(EventId::SetDBindex, record, linkId, status);
    }
    void FireSetDBindexfield(const IndexEntryRecord& record, Status status) override {
        control_.Fire(EventId::SetDBindexfield, record, status);
    }
    // The status is not the last argument here, since the rules of the end follow it. The order
    // given to Fire is the order of the event's arguments, so it has to stay as it is.
    void FireSetDBassociation(const EndRecord& record, Status status,
                              const EndRulesRecord& rules) override {
        control_.Fire(EventId::SetDBassociation, record, status, rules);
    }
    void FireSetDBassofield(const PairRecord& record, Status status) override {
        control_.Fire(EventId::SetDBassofield, record, status);
    }
    void FireSetDBsequence(const SequenceRecord& record, Status status) override {
        control_.Fire(EventId::SetDBsequence, record, status);
    }
    void FireSetDBArea(const AreaRecord& record, Status status) override {
        control_.Fire(EventId::SetDBArea, record, status);
    }
    void FireSetDBAreaExtent(const ExtentRecord& record, Status status) override {
        control_.Fire(EventId::SetDBAreaExtent, record, status);
    }
    void FireSetDBUDA(const UdaRecord& record, Status status) override {
        control_.Fire(EventId::SetDBUDA, record, status);
    }

private:
    CVelkCtrl& control_;
};

// The work is handed to PostAction and the result is true whatever comes of it, so it tells the
// caller nothing about the events.
bool CVelkCtrl::GetERD() {
    PostAction(Action::SendChanges, [this] {
        // Built inside the action, because a local of GetERD captured by reference would be gone
        // once GetERD has returned.
        SchemaEvents events(*this);
        // Only the control is captured, so the document and the raster are read when the action
        // runs and not when the container asked.
        SendChanges(document_, properties_.raster, events);
    });
    return true;
}

// Works as GetERD does, but sends the selected tables and needs no raster. The selection that
// counts is the one found when the action runs.
bool CVelkCtrl::GetSelERD() {
    PostAction(Action::SendSelection, [this] {
        SchemaEvents events(*this);
        SendSelectedTables(document_, events);
    });
    return true;
}

}  // namespace velk
