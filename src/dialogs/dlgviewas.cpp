#include "dialogs/dlgviewas.h"

#include <utility>

namespace velk {
namespace {

struct Widget {
    const char* name;
    const char* syntax;
};

constexpr Widget kWidgets[] = {
    {"COMBO_BOX",
     "VIEW-AS COMBO-BOX\r\n"
     "  [LIST-ITEMS value1,value2,...]\r\n"
     "  [{SIZE-PIXELS | SIZE-CHARS | SIZE} width BY height]\r\n"
     "  [INNER-LINES height]\r\n"
     "  [SORT] [SUBTYPE]"},
    {"EDITOR",
     "VIEW-AS EDITOR\r\n"
     "  {{SIZE-PIXELS | SIZE-CHARS | SIZE} width BY height |\r\n"
     "   INNER-CHARS num-chars INNER-LINES num-lines}\r\n"
     "  [SCROLLBAR-HORIZONTAL] [SCROLLBAR-VERTICAL]\r\n"
     "  [MAX-CHARS chars] [NO-WORD-WRAP] [LARGE]\r\n"
     "  [BUFFER-CHARS chars] [BUFFER-LINES lines]\r\n"
     "  [NO-BOX]\r\n"
     "  [TOOLTIP <tooltip>]"},
    {"FILL-IN",
     "VIEW-AS FILL-IN [NATIVE]\r\n"
     "  [{SIZE-PIXELS | SIZE-CHARS | SIZE} width BY height]"},
    {"RADIO-SET",
     "VIEW-AS RADIO-SET\r\n"
     "  RADIO-BUTTONS label, value [,label, value] ...\r\n"
     "  [HORIZONTAL [EXPAND] | VERTICAL]\r\n"
     "  [{SIZE-PIXELS | SIZE-CHARS | SIZE} width BY height]"},
    {"SELECTION-LIST",
     "VIEW-AS SELECTION-LIST\r\n"
     "  {{SIZE-PIXELS | SIZE-CHARS | SIZE} width BY height |\r\n"
     "   INNER-CHARS num-chars INNER-LINES num-lines}}\r\n"
     "  [SINGLE | MULTIPLE] [NO-DRAG] [SORT]\r\n"
     "  [SCROLLBAR-HORIZONTAL] [SCROLLBAR-VERTICAL]\r\n"
     "  [LIST-ITEMS value1,value2,...]\r\n"
     "  [TOOLTIP <tooltip>]"},
    {"SLIDER",
     "VIEW-AS SLIDER\r\n"
     "  MAX-VALUE max-value MIN-VALUE min-value\r\n"
     "  [HORIZONTAL | VERTICAL]\r\n"
     "  [{SIZE-PIXELS | SIZE-CHARS | SIZE} width BY height]\r\n"
     "  [NO-CURRENT-VALUE] [LARGE-TO-SMALL]\r\n"
     "  [TIC-MARKS LEFT|RIGHT|TOP|BOTTOM|NONE|BOTH\r\n"
     "    [FREQUENCY n]]"},
    {"TEXT",
     "VIEW-AS TEXT\r\n"
     "  [{SIZE-PIXELS | SIZE-CHARS | SIZE} width BY height]"},
    {"TOGGLE-BOX",
     "VIEW-AS TOGGLE-BOX\r\n"
     "  [{SIZE-PIXELS | SIZE-CHARS | SIZE} width BY height]\r\n"
     "  [TOOLTIP <tooltip>]"},
};

}  // namespace

dlgviewas::dlgviewas(DialogContext context, std::string& phrase)
    : DialogFrame(std::move(context), {IDD_VIEW_AS, LanguageDialog::ViewAs, "dlgviewas"}),
      storedPhrase_(phrase) {
    On(widgets_.SelectionChanged(), &dlgviewas::OnSelchangeWidget);
    On(copy_.Clicked(), &dlgviewas::OnCopySyntax);
}

void dlgviewas::OnInitDialog() {
    DialogFrame::OnInitDialog();
    Exchange(phrase_, storedPhrase_);
    for (const Widget& widget : kWidgets) widgets_.Add(widget.name);
    widgets_.Select(0);
    OnSelchangeWidget();
    DisableUnlessEditable({copy_});
}

void dlgviewas::OnSelchangeWidget() {
    if (const auto row = widgets_.Selection()) syntax_.SetText(kWidgets[*row].syntax);
}

void dlgviewas::OnCopySyntax() {
    const auto [begin, end] = syntax_.Selection();
    const Edit::Range target = phrase_.Selection();
    phrase_.Focus();
    phrase_.Select(target);
    phrase_.ReplaceSelection(syntax_.Text().substr(begin, end - begin));
}

}  // namespace velk
