// Which member of the control answers to which dispatch id.
#include "control/velk_ctrl.h"

namespace velk {
namespace {

// The container saves and opens diagrams itself.
bool Succeed(CVelkCtrl&) {
    // The control is left untouched. A container that calls saveaserd or openerd gets true and can
    // go on as after a success.
    return true;
}

// The width of a table box, and the room between two, for a container that lays tables out.
float StandardLength(CVelkCtrl&) {
    // About 3.57, whatever the zoom or the tables' contents. GetWidth and GetSpace both answer
    // with it, so a container that adds the two steps by about 7.14 from one table to the next:
    // the third in a row starts at about 14.29.
    return 25.0f / 7.0f;
}

}  // namespace

// Ties dispatch ids to code at compile time: the templates inherited from DispatchEntries make one
// entry from a member pointer and an id. Being nested in the control, it may name private members,
// which free functions in this file could not.
struct CVelkCtrl::Automation : DispatchEntries<CVelkCtrl> {
    // A step of a load that needs the loader alone.
    template <auto Step>
    struct Load;

    // Takes the parameter list apart from the step's own type, so that no signature is written
    // twice. A step `bool (Loader::*)(int, int)` gives a Run that takes the control and two ints.
    // The general template has no definition, so a step that returns something other than bool, or
    // that is const, fails to compile instead of being bound wrongly.
    template <typename... Parameters, bool (Loader::*Step)(Parameters...)>
    struct Load<Step> {
        // Has the shape of StandardLength and Succeed, a free function with the control in front,
        // which is what lets Method accept it. The loader's result goes back unchanged.
        static bool Run(CVelkCtrl& control, Parameters... arguments) {
            return (control.loader_.*Step)(arguments...);
        }
    };

    // A property that needs more than its stored value names a control function beside it; ID,
    // candraw and retparam share SetDirty. Accessors is for values reached through a pair of
    // functions. SetERD, SetERDgeneral, SetERDfile1 and SetERDupdate are bound to the control
    // itself, while the load steps between them go straight to the loader. A step that comes to
    // need anything else of the control must move from Load to a method of CVelkCtrl. The names
    // need not match: the ids areas and sequences lead to OnAreas and OnSequences, which the popup
    // menu calls too.
    static constexpr DispatchMember kMembers[] = {
        Property<&Properties::drawassociation, &CVelkCtrl::OnDrawAssociationChanged>(
            DispId::drawassociation),
        Property<&Properties::updateassoview>(DispId::updateassoview),
        Property<&Properties::zoom, &CVelkCtrl::OnZoomToolChanged>(DispId::zoom),
        Property<&Properties::associationview, &CVelkCtrl::OnAssociationViewChanged>(
            DispId::associationview),
        Property<&Properties::tableview, &CVelkCtrl::OnTableViewChanged>(DispId::tableview),
        Property<&Properties::sizable>(DispId::sizable),
        Property<&Properties::ok>(DispId::ok),
        Property<&Properties::raster, &CVelkCtrl::OnRasterChanged>(DispId::raster),
        Property<&Properties::version>(DispId::version),
        Property<&Properties::edit, &CVelkCtrl::OnEditChanged>(DispId::edit),
        Property<&Properties::ID, &CVelkCtrl::SetDirty>(DispId::ID),
        Property<&Properties::shortassonames, &CVelkCtrl::OnShortNamesChanged>(
            DispId::shortassonames),
        Property<&Properties::clipboard, &CVelkCtrl::OnClipboardChanged>(DispId::clipboard),
        Property<&Properties::fieldorder, &CVelkCtrl::OnFieldorderChanged>(DispId::fieldorder),
        Property<&Properties::erdview, &CVelkCtrl::OnErdviewChanged>(DispId::erdview),
        Property<&Properties::candraw, &CVelkCtrl::SetDirty>(DispId::candraw),
        Property<&Properties::retparam, &CVelkCtrl::SetDirty>(DispId::retparam),
        Accessors<&CVelkCtrl::GetHWndTarget, &CVelkCtrl::SetHWndTarget>(DispId::hWndTarget),
        Accessors<&CVelkCtrl::GetMsgList, &CVelkCtrl::SetMsgList>(DispId::MsgList),
        Accessors<&CVelkCtrl::GetMsgPassage, &CVelkCtrl::SetMsgPassage>(DispId::MsgPassage),

        Method<&CVelkCtrl::AboutBox>(DispId::AboutBox),
        Method<&CVelkCtrl::Setlangfile>(DispId::Setlangfile),
        Method<&CVelkCtrl::GetModified>(DispId::GetModified),
        Method<&CVelkCtrl::SetNotModified>(DispId::SetNotModified),
        Method<&CVelkCtrl::InvalidateOCX>(DispId::InvalidateOCX),
        Method<&CVelkCtrl::ShowFieldDialog>(DispId::ShowFieldDialog),
        Method<&CVelkCtrl::CreateNewField>(DispId::CreateNewField),
        Method<&CVelkCtrl::ShowAssociationDialog>(DispId::ShowAssociationDialog),
        Method<&CVelkCtrl::newassociation>(DispId::newassociation),
        Method<&CVelkCtrl::OnAreas>(DispId::areas),
        Method<&CVelkCtrl::OnSequences>(DispId::sequences),
        Method<&CVelkCtrl::GetHeight>(DispId::GetHeight),
        Method<&CVelkCtrl::ShowTableDialog>(DispId::ShowTableDialog),
        Method<StandardLength>(DispId::GetWidth),
        Method<StandardLength>(DispId::GetSpace),
        Method<Succeed>(DispId::saveaserd),
        Method<Succeed>(DispId::openerd),

        Method<&CVelkCtrl::newtable>(DispId::newtable),
        Method<&CVelkCtrl::deletetable>(DispId::deletetable),
        Method<&CVelkCtrl::deleteassociation>(DispId::deleteassociation),
        Method<&CVelkCtrl::addtable>(DispId::addtable),
        Method<&CVelkCtrl::removetable>(DispId::removetable),
        Method<&CVelkCtrl::DeleteSelectedFields>(DispId::DeleteSelectedFields),
        Method<&CVelkCtrl::SetSearch>(DispId::SetSearch),
        Method<&CVelkCtrl::SetNextSearch>(DispId::SetNextSearch),
        Method<&CVelkCtrl::GetSelFiles>(DispId::GetSelFiles),
        Method<&CVelkCtrl::GetSelFields>(DispId::GetSelFields),
        Method<&CVelkCtrl::GetSelReferences>(DispId::GetSelReferences),
        Method<&CVelkCtrl::GetClipboardLine>(DispId::GetClipboardLine),

        Method<&CVelkCtrl::zoomview>(DispId::zoomview),
        Method<&CVelkCtrl::zoomERDsize>(DispId::zoomERDsize),
        Method<&CVelkCtrl::resize>(DispId::resize),
        Method<&CVelkCtrl::saveBitmap>(DispId::saveBitmap),
        Method<&CVelkCtrl::printersetup>(DispId::printersetup),
        Method<&CVelkCtrl::printERD>(DispId::printERD),

        Method<&CVelkCtrl::SetERD>(DispId::SetERD),
        Method<&CVelkCtrl::SetERDgeneral>(DispId::SetERDgeneral),
        Method<&CVelkCtrl::SetERDfile1>(DispId::SetERDfile1),
        Method<Load<&Loader::SetERDfile2>::Run>(DispId::SetERDfile2),
        Method<Load<&Loader::SetERDfiletrigger>::Run>(DispId::SetERDfiletrigger),
        Method<Load<&Loader::SetERDfield1>::Run>(DispId::SetERDfield1),
        Method<Load<&Loader::SetERDfield2>::Run>(DispId::SetERDfield2),
        Method<Load<&Loader::SetERDfieldtrigger>::Run>(DispId::SetERDfieldtrigger),
        Method<Load<&Loader::SetERDindex>::Run>(DispId::SetERDindex),
        Method<Load<&Loader::SetERDindexfield>::Run>(DispId::SetERDindexfield),
        Method<Load<&Loader::SetERDassociation>::Run>(DispId::SetERDassociation),
        Method<Load<&Loader::SetERDassofield>::Run>(DispId::SetERDassofield),
        Method<Load<&Loader::SetERDsequence>::Run>(DispId::SetERDsequence),
        Method<Load<&Loader::SetERDArea>::Run>(DispId::SetERDArea),
        Method<Load<&Loader::SetERDAreaExtent>::Run>(DispId::SetERDAreaExtent),
        Method<Load<&Loader::SetERDUDACfg>::Run>(DispId::SetERDUDACfg),
        Method<Load<&Loader::SetERDUDA>::Run>(DispId::SetERDUDA),
        Method<&CVelkCtrl::SetERDupdate>(DispId::SetERDupdate),
        Method<&CVelkCtrl::GetERD>(DispId::GetERD),
        Method<&CVelkCtrl::GetSelERD>(DispId::GetSelERD),
    };
};

// Defined below Automation because the array can be named only once that type is complete. The
// array is static, so a result that merely refers to it stays valid.
DispatchTable CVelkCtrl::Members() {
    return Automation::kMembers;
}

}  // namespace velk
