/*
 * Drives one document through loads, edits, deletions, layouts and exports, each picked by dice
 * that read the caller's bytes, and checks the invariants after each step. Loads go into the model
 * through the loader; exports go out to a mirror, which a run that keeps to the protocol then
 * compares with the document. Questions and events from the host and the mirror lead back into
 * Interfere, so a change can land in the middle of another operation. One flag holds such
 * interference off, and another tells an export that it happened.
 */
#include "exchange/random_run.h"

#include <utility>

#include "exchange/dice.h"
#include "exchange/fake_load_host.h"
#include "exchange/invariants.h"
#include "exchange/mirror.h"
#include "exchange/random_edits.h"

namespace velk::test {
namespace {

class RandomRun {
public:
    // wild_ is settled by the first roll, so dice_ has to be declared before it.
    explicit RandomRun(std::span<const std::uint8_t> choices)
        : dice_(choices), wild_(dice_.OneIn(2)) {
        host_.meanwhile = mirror_.meanwhile = [this] { Interfere(); };
        host_.answerId = [this] { return AnswerId(); };
    }

    void Run() {
        while (!dice_.IsUsedUp()) {
            Step();
            CheckInvariants(document_);
        }
        Export();
    }

private:
    void Step() {
        // In a wild run about two steps in three are bare loader calls. In a tame run the test
        // stops at wild_ and uses up no roll.
        if (wild_ && !dice_.OneIn(3)) return dice_.OneIn(6) ? RunAnyAction() : CallAnyLoader();
        // Of the 32 values, 0 to 17 edit, 18 to 23 delete, 24 and 25 lay out, 26 to 28 export, 29
        // and 30 load additively and 31 loads afresh.
        const int choice = dice_.Below(32);
        if (choice < 18) return EditAtRandom(document_, dice_);
        if (choice < 24) return DeleteAtRandom(document_, dice_);
        if (choice < 26) return LayOutAtRandom(document_, dice_);
        if (choice < 29) return Export();
        Load(choice == 31 ? LoadMode::Fresh : LoadMode::Additive);
    }

    // What the container, or the user behind its back, does from inside a question or an event.
    void Interfere() {
        if (undisturbed_ || !dice_.OneIn(16)) return;
        // Raising undisturbed_ also keeps this from nesting: an edit made here may ask for an id,
        // and AnswerId comes straight back.
        undisturbed_ = disturbed_ = true;
        if (wild_ && dice_.OneIn(2)) {
            CallAnyLoader();
        } else {
            EditAtRandom(document_, dice_);
        }
        CheckInvariants(document_);
        undisturbed_ = false;
    }

    std::optional<ElementId> AnswerId() {
        Interfere();
        // Drawn after Interfere, which may itself have used up ids. Loads count on the same
        // lastId_, so a tame answer never repeats an id.
        if (!wild_) return ++lastId_;
        return dice_.OneIn(2) ? std::nullopt : std::optional<ElementId>(dice_.Any<std::int32_t>());
    }

    void Export() {
        if (wild_) SendSelectedTables(document_, mirror_);
        disturbed_ = false;
        SendChanges(document_, false, mirror_);

        // An interruption may have changed something that the first pass had already gone by, so a
        // second pass sends the rest with interference held off.
        undisturbed_ = true;
        if (disturbed_) SendChanges(document_, false, mirror_);
        // Wild loader calls go past the mirror, so only a tame run can expect the two to agree.
        if (!wild_) mirror_.CheckAgainst(document_);
        const int events = mirror_.events;
        SendChanges(document_, false, mirror_);
        Require(mirror_.events == events, "a change is reported once");
        undisturbed_ = false;
    }

    template <typename Result, typename... Parameters>
    void CallWithAny(Result (Loader::*step)(Parameters...)) {
        std::tuple<Loader&, std::decay_t<Parameters>...> call{
            loader_, dice_.Any<std::decay_t<Parameters>>()...};
        std::apply(step, std::move(call));
    }

    void CallOneOf(auto... steps) {
        // The count falls by one at each step, and the step that meets zero is called: a choice of
        // 2 skips two and calls the third.
        int choice = dice_.Below(sizeof...(steps));
        ((choice-- == 0 ? CallWithAny(steps) : void()), ...);
    }

    void CallAnyLoader() {
        if (dice_.OneIn(32)) return loader_.SetERD(LoadMode::Additive);
        CallOneOf(&Loader::SetERDgeneral, &Loader::SetERDfile2, &Loader::SetERDfiletrigger,
                  &Loader::SetERDfield1, &Loader::SetERDfield2, &Loader::SetERDfieldtrigger,
                  &Loader::SetERDindex, &Loader::SetERDindexfield, &Loader::SetERDassociation,
                  &Loader::SetERDassofield, &Loader::SetERDsequence, &Loader::SetERDArea,
                  &Loader::SetERDAreaExtent, &Loader::SetERDUDACfg, &Loader::SetERDUDA);
    }

    // The control holds these back while it is busy.
    void RunAnyAction() {
        if (dice_.OneIn(8)) return CallWithAny(&Loader::SetERD);
        CallOneOf(&Loader::ApplyERDfile1, &Loader::ApplyERDfile1, &Loader::FinishLoad);
    }

    // A load by the protocol: the ids are sound, and all other values are wild.
    void Load(LoadMode mode) {
        loader_.SetERD(mode);
        // A table that the user added now, or while the end of the load asks for an id, would get
        // parts that count as known to the container.
        undisturbed_ = mode == LoadMode::Fresh;
        if (mode == LoadMode::Fresh) LoadSettings();
        for (int tables = dice_.Below(4); tables > 0; --tables) LoadTable();
        for (int associations = dice_.Below(4); associations > 0; --associations) LoadAssociation();
        // The invariants have to hold before FinishLoad too, and a layout may come while the load
        // is still open.
        CheckInvariants(document_);
        if (dice_.OneIn(4)) LayOutAtRandom(document_, dice_);
        loader_.FinishLoad();
        // After an additive load the mirror is told nothing here, so it hears of the new parts
        // only through an export.
        if (mode == LoadMode::Fresh) mirror_.Learn(document_);
        undisturbed_ = false;
    }

    // A record of wild values that begins with the given ids.
    template <typename Record>
    Record With(auto... ids) {
        // The ids overwrite the leading fields in order: table, key and field become the first
        // three of an IndexEntryRecord.
        auto record = dice_.Any<Record>();
        [&]<std::size_t... at>(std::index_sequence<at...>) {
            ((std::get<at>(Flatten(record)) = ids), ...);
        }
        (std::index_sequence_for<decltype(ids)...>());
        return record;
    }

    void LoadSettings() {
        auto general = dice_.Any<GeneralRecord>();
        if (dice_.OneIn(2)) general.viewName = kUnknown;
        if (dice_.OneIn(4)) general.originX = general.originY = GeneralRecord::kNoStoredPositions;
        loader_.SetERDgeneral(general);
        for (const char* level : {"File", "Field", "Reference"}) {
            loader_.SetERDUDACfg({.level = level, .name = "note", .initial = "none"});
        }
        loader_.SetERDsequence(With<SequenceRecord>(++lastId_));
        loader_.SetERDArea(With<AreaRecord>(++lastId_));
        // Reuses the id of the area just sent, so nothing may draw an id in between.
        loader_.SetERDAreaExtent(With<ExtentRecord>(lastId_));
    }

    void LoadValue(const char* level, std::int32_t owner) {
        if (dice_.OneIn(2)) loader_.SetERDUDA({level, owner, "Note", dice_.Any<std::string>()});
    }

    void LoadTable() {
        const std::int32_t table = ++lastId_;
        const std::int32_t key = ++lastId_;
        loader_.ApplyERDfile1(With<TableRecord>(table));
        loader_.SetERDfile2(With<PlacementRecord>(table), "");
        loader_.SetERDfiletrigger(With<TableTriggerRecord>(table, "WRITE"));
        loader_.SetERDindex(With<IndexRecord>(table, key), -1, "");
        LoadValue("File", table);
        for (int fields = dice_.Below(4); fields > 0; --fields) {
            const std::int32_t field = ++lastId_;
            loader_.SetERDfield1(With<FieldRecord>(table, field));
            loader_.SetERDfield2(With<FieldDetailsRecord>(table, field), "");
            loader_.SetERDfieldtrigger(With<FieldTriggerRecord>(table, field));
            loader_.SetERDindexfield(With<IndexEntryRecord>(table, key, field), false);
            LoadValue("Field", field);
        }
    }

    void LoadAssociation() {
        if (document_.GetTables().empty()) return;
        const std::int32_t one = ++lastId_;
        const std::int32_t other = ++lastId_;
        const bool leavesView = dice_.OneIn(4);
        // With ids 7 and 8, the ends are sent as 7 to 8 and 8 to 7; when the association leaves
        // the view, only 7 to -8 is sent.
        LoadEnd(one, leavesView ? -other : other);
        if (!leavesView) LoadEnd(other, one);
        if (!leavesView) LoadValue("Reference", dice_.OneIn(2) ? one : other);
    }

    void LoadEnd(std::int32_t id, std::int32_t partner) {
        const tabelle& table = dice_.Among(document_.GetTables());
        const std::int32_t tableId = table.GetId().value;
        const auto end = With<EndRecord>(tableId, id, partner);
        loader_.SetERDassociation(end, dice_.Any<EndRulesRecord>());
        // A roll of 0 gives no pair, 1 to 4 give one and 5 to 7 give two, sent from the highest
        // number down.
        for (int pairs = (dice_.Below(8) + 3) / 4; pairs > 0; --pairs) {
            const auto& fields = table.GetFields();
            const ElementId field = fields.empty() ? kNoId : dice_.Among(fields).GetId();
            loader_.SetERDassofield(With<PairRecord>(pairs, tableId, id, field.value));
        }
    }

    Dice dice_;
    FakeLoadHost host_;
    erdmodell document_{host_};
    Loader loader_{document_, host_};
    Mirror mirror_;
    std::int32_t lastId_ = 0;
    const bool wild_;
    bool undisturbed_ = false;  // nobody may interfere for now
    bool disturbed_ = false;    // somebody has, since the export began
};

}  // namespace

void RunAtRandom(std::span<const std::uint8_t> choices) {
    RandomRun(choices).Run();
}

}  // namespace velk::test
