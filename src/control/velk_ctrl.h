// The control's face. Each group of operations is defined in the file that its comment names.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "control/action_queue.h"
#include "control/dispatch_ids.h"
#include "control/pointer.h"
#include "control/printer.h"
#include "control/properties.h"
#include "control/scroll_bars.h"
#include "control/window_hook.h"
#include "dialogs/dialog_host.h"
#include "drawing/scene.h"
#include "drawing/zeichenmittel.h"
#include "exchange/loader.h"
#include "exchange/selection_lists.h"
#include "model/erdmodell.h"
#include "text/debugger.h"
#include "text/line_buffer.h"
#include "text/names.h"
#include "text/sprachen.h"
#include "win/handle.h"
#include "win/ole_control.h"

namespace velk {

class CVelkCtrl final : public OleControl, public DocumentHost, public DialogHost, public LoadHost {
public:
    CVelkCtrl();

    // velk_ctrl.cpp
    Properties& GetProperties() { return properties_; }
    erdmodell& GetDocument() { return document_; }
    const sprachen& GetLanguage() const override { return language_; }
    bool IsEditable() const { return properties_.edit; }
    void InvalidateOCX();
    void InvalidateArea(const Rect& area) override;
    // What follows every committed change: while `edit` is on, the modified flag and Modified.
    void MarkModified() override;
    // The flag alone, for a change that is still under way.
    void SetModifiedFlag();
    // Shows a message of the language file and gives the button chosen.
    int ShowMessage(Message message, UINT style);
    void ShowNotice(const std::string& caption, const std::string& text) override;

    // automation.cpp
    static DispatchTable Members();

    // posted_actions.cpp
    //
    // The container's handlers and every modal loop may call back with anything. Code that holds
    // pointers into the model across them keeps the control busy, by a BusyScope or a ModalScope.
    // Posted actions then wait, and whatever would free model objects must refuse. The rest goes
    // on, so afterwards lists may have grown or been reordered, and the window may be gone.
    class [[nodiscard]] BusyScope {
    public:
        explicit BusyScope(CVelkCtrl& control);
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        ~BusyScope();

    private:
        ComPtr<CVelkCtrl> control_;
    };
    bool IsBusy() const { return busyDepth_ > 0 || IsModal(); }
    // The work runs later, with the control busy; a repaint and EndOfTransmission follow it.
    void PostAction(Action action, ActionQueue::Work work);

    // view.cpp
    // Brings the geometry of one table, or of all, up to date. Nothing does so by itself.
    void RecalcTableSizes(tabelle* table = nullptr);
    // Several at once, such as the tables that the user drags, or those that lost lines.
    void RecalcTableSizes(std::span<tabelle* const> tables);
    // Measures the diagram, and has the scroll bars follow if it has grown or shrunk.
    void UpdateExtent();
    Size GetClientSize() const;
    void ZoomInAt(Point point);
    void ZoomOutAt(Point point);
    void IncreaseSize() { SetPrintScale(LargerPrintScale(document_.printScale)); }
    void DecreaseSize() { SetPrintScale(SmallerPrintScale(document_.printScale)); }
    // Takes the print scale at which the page line passes through the point, if there is one.
    void MovePageLine(PageHit line, Point point);

    // scrolling.cpp
    // Also moves the origin, if more of the diagram is out of sight than has to be.
    void UpdateScrollBars();
    void Scroll(Axis axis, ScrollStep step, int thumb = 0);
    // An axis that cannot go the whole distance stays.
    void ScrollBy(Point pixels);
    // One line toward each edge of the visible area that the point lies beyond.
    void Autoscroll(Point point);
    bool IsBeyondEdge(Point point) const { return GetOvershoot(point) != Point{}; }

    // painting.cpp
    // The part of a table or the association under the point, else the page line.
    PageHit HitTestPageBorder(Point point) const;
    PageHit HitTestPageLine(Point point) const;

    // invalidation.cpp
    // These take the geometry as it stands: call them before a change and again after it.
    void InvalidateTable(const tabelle& table);
    void InvalidateElement(const assoziation& end);
    void InvalidateAssociationPair(const assoziation& end);
    void InvalidateTableAssociations(const tabelle& table);
    void InvalidateWithAssociations(const tabelle& table);
    // RecalcTableSizes, with a repaint of where the table and its associations were and are.
    void RefreshTable(tabelle& table);
    // For a table whose size has just been set: its status, and the above.
    void OnTableResized(tabelle& table);
    void DeselectAll();

    // questions.cpp
    // Tells the user why when it refuses.
    bool RequestKeywordCheck(const std::string& name, NameRule rule) override;
    // Whether no table has the name yet, in the diagram or, for a view, outside it.
    bool RequestNameCheck(const std::string& name, NameKind kind);
    std::optional<ElementId> RequestNewID() override;
    std::string RequestString(const std::string& key, const std::string& attr) override;
    // Nothing when the container keeps refusing.
    std::optional<std::string> MakeUniqueName(std::string name, NameKind kind) override;

    // dialog_runners.cpp
    enum class Bracket { None, Events };  // whether DlgOpened and DlgClosed are fired
    // `run` builds a dialog from the context and runs it; its result is passed on. The control is
    // busy meanwhile, and the container's windows are disabled.
    bool RunDialog(Bracket bracket, const std::function<bool(const DialogContext&)>& run);
    // A null field opens the dialog for a new one.
    bool RunFieldDialog(feld* field, tabelle& table);

    // table_runner.cpp
    // A table that was just created is a modification whichever way its dialog ends.
    enum class TableAge { Existing, JustCreated };
    // Calls MarkModified itself, once. The caller repaints.
    void EditProperties(tabelle& table, TableAge age = TableAge::Existing);

    // association_runner.cpp. After true, which is OK, the caller repaints.
    // An end that is collapsed or unpaired opens nothing.
    bool RunAssociationDialog(assoziation& end);
    // For a new association. The tables are only proposed; null stands for the lowest one.
    bool RunAssociationDialog(tabelle* first, tabelle* second);

    // events.cpp
    void FireModified();
    void FireDlgOpened();
    void FireDlgClosed();
    void Firehelp(const std::string& dialog) override;
    // These leave the control free to load and delete: the caller holds no pointer into the model.
    void FireEndOfTransmission();
    void FireGetAddFiles();
    void FireKeyIsDown(std::int16_t key, std::int16_t shiftState);
    void FireSysKeyIsDown(std::int16_t key, std::int16_t shiftState);
    void FireRMouseButtonClick(std::int32_t x, std::int32_t y, const std::string& context,
                               const std::string& selectedId);
    void FireMessage(std::int32_t message, std::int32_t wParam, std::int32_t lParam,
                     std::int32_t* result);

private:
    struct Automation;
    class SchemaEvents;

    // Fires with the control busy. The arguments' types are those that the container receives.
    template <typename... Arguments>
    void Fire(EventId id, const Arguments&... arguments) {
        const BusyScope busy(*this);
        FireFreely(id, arguments...);
    }

    template <typename... Arguments>
    void FireFreely(EventId id, const Arguments&... arguments) {
        Events().Fire(static_cast<DISPID>(id), arguments...);
    }

    // velk_ctrl.cpp
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy();
    void OnEditChanged();
    void OnDrawAssociationChanged();
    void OnZoomToolChanged() { pointer_.OnModeChanged(); }
    int ShowBox(const std::string& caption, const std::string& text, UINT style);
    void AboutBox();
    bool Setlangfile(const std::string& filename);
    float GetHeight(std::int16_t fields) const { return document_.ComputeRowMetric(fields); }
    bool GetModified() const { return modified_; }
    bool SetNotModified();

    // posted_actions.cpp
    void OnActionMessage(WPARAM code, LPARAM address);
    void OnResumeMessage();
    void RunDueActions();
    void RunPostedAction(const ActionQueue::Work& work);
    void ResumeActions() noexcept;
    void OnModalEnded() noexcept override { ResumeActions(); }

    // load.cpp
    bool SetERD(LoadMode mode);
    bool SetERDgeneral(const GeneralRecord& record);
    bool SetERDfile1(TableRecord record);
    bool SetERDupdate();
    void FinishLoad();
    void ShowWarning(Message message) override;

    // view.cpp
    enum class Centring { None, OnPoint };
    void LayOutAllTables() override;
    void CreateTools();
    void SetZoom(int level);
    void ApplyZoom(int level);
    // Every change of the origin or of the extent ends here, at the origin where the next load of
    // it finds nothing to correct.
    void SettleOrigin();
    void FollowOrigin();
    // After a move of the origin: the geometry follows, and the origin is settled.
    void SettleView();
    void ZoomAt(double factor, Point point, Centring centring);
    void SetPrintScale(int scale);
    bool zoomview();
    bool zoomERDsize();
    bool resize();
    void OnAssociationViewChanged();
    void OnShortNamesChanged();
    void OnTableViewChanged();
    void OnRasterChanged();
    void OnFieldorderChanged();
    void OnErdviewChanged();
    FieldOrder GetFieldOrder() const;
    void ApplyFieldOrder();

    // scrolling.cpp
    // What the scroll ranges of the extent as it stands ask of the origin.
    PointF GetOriginCorrection() const;
    void MoveOrigin(PointF by);
    Point GetOvershoot(Point point) const;
    void OnScroll(Axis axis, WPARAM request);
    void OnMouseWheel(UINT keys, int delta, POINT onScreen);

    // painting.cpp
    void OnDraw(HDC dc, const RECT& bounds, std::span<const RECT> invalid) override;
    void FitToWindow();
    void DrawBuffered(HDC dc, const Rect& bounds, std::span<const Rect> invalid);
    // Where parts are given, what reaches none of them is left out.
    void DrawScene(HDC dc, Size size, std::span<const Rect> parts) const;
    void DrawOnBackground(const Scene& scene) const;
    SceneStyle GetSceneStyle() const;
    ScreenView GetScreenView(Size client) const;
    std::optional<Grid> GetPageGrid(const ScreenView& view) const;
    bool saveBitmap(const std::string& filename);

    // printing.cpp
    bool printersetup();
    bool printERD();
    void UsePrinter(Printer printer);

    // commands.cpp
    void OnCommand(int command);
    bool newtable();
    void OnNewTable();
    tabelle* CreateNewTable();
    void ShowChanges();
    bool ConfirmDeletion(Message question, UINT defaultButton = MB_DEFBUTTON2);
    void FinishDeletion();
    bool deletetable();
    bool OnDeleteTable();
    bool deleteassociation();
    bool OnDeleteAssociation();
    bool addtable();
    bool removetable();
    void OnRemoveTable();
    bool DeleteSelectedFields();
    void DeleteSelection();

    // keyboard.cpp
    void OnKeyDown(WPARAM key);
    void OnSysKeyDown(WPARAM key);
    void ActOnKey(WPARAM key, bool ctrl);
    void GrowSelectedTables(Axis axis, float units);

    // search.cpp
    bool SetSearch(const std::string& pattern, const std::string& type);
    bool RunFindDialog();
    bool SetNextSearch();
    void CenterOnFoundTable();

    // lists.cpp
    std::string GetSelFiles(TableListing mode) const;
    std::string GetSelFields(std::int16_t mode) const;
    std::string GetSelReferences(std::int16_t mode) const;
    void OnClipboardChanged();
    std::string GetClipboardLine();

    // export.cpp
    bool GetERD();
    bool GetSelERD();

    // questions.cpp
    bool RefuseName(Message reason);
    bool AcceptedUnlessAnswered();

    // dialog_runners.cpp
    std::int32_t ShowFieldDialog(std::int32_t tableId, std::int32_t fieldId);
    bool CreateNewField(std::int32_t tableId);
    void OpenFieldDialog(ElementId tableId, ElementId fieldId);
    bool OnAreas();
    bool OnSequences();
    void RunAreasDialog();
    void RunSequencesDialog();

    // table_runner.cpp
    std::int32_t ShowTableDialog(std::int32_t tableId);
    void OpenTableDialog(ElementId tableId);

    // association_runner.cpp
    std::int32_t ShowAssociationDialog(std::int32_t endId);
    bool newassociation();
    void OpenAssociationDialog(ElementId endId);
    void OnNewAssociation();

    // window_hook.cpp
    std::int32_t GetHWndTarget() const;
    void SetHWndTarget(std::int32_t window);
    std::int32_t GetMsgList(std::int16_t at) const { return hook_.GetMsgList(at); }
    void SetMsgList(std::int16_t at, std::int32_t message) { hook_.SetMsgList(at, message); }
    Passage GetMsgPassage(std::int16_t at) const { return hook_.GetMsgPassage(at); }
    void SetMsgPassage(std::int16_t at, Passage passage) { hook_.SetMsgPassage(at, passage); }

    // events.cpp
    void FireCheckKeyword(const std::string& word);
    void FireCheckName(const std::string& name, NameKind kind);
    void FireGetID();
    void FireGetString(const std::string& key, const std::string& attr);

    debugger trace_;
    sprachen language_;
    UniqueMenu popupMenu_;
    std::string tableBaseName_ = "table";
    Properties properties_;
    erdmodell document_{*this};
    Loader loader_{document_, *this};
    zeichenmittel tools_{trace_};
    Printer printer_;
    ScrollBars scrollBars_;
    std::optional<Size> clientSize_;  // that the bars were made for; none has them made anew
    std::string pendingBitmap_;       // the file that the next paint writes
    SearchQuery search_;
    LineBuffer clipboardLines_;
    bool modified_ = false;
    Pointer pointer_{*this, trace_};
    ActionQueue actions_;
    int busyDepth_ = 0;
    WindowHook hook_{*this};  // last, so that no message finds the control half destroyed
};

}  // namespace velk
