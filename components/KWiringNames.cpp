// The wiring object's default names and labels of wired windows.
#include "KTextMetrics.h"
#include "KWiringObject.h"

#include "KindTable.h"
#include "PropertyKeys.h"

namespace {
const char* NamePrefix(int kind) {
    switch (kind) {
    case kind::DataField: return "df";
    case kind::MultilineField: return "mle";
    case kind::PushButton: return "pb";
    case kind::RadioButton: return "rb";
    case kind::CheckBox: return "chk";
    case kind::ListBox: return "lb";
    case kind::ComboBox: return "cmb";
    case kind::Picture: return "pic";
    case kind::ChildTableWindow: return "Ostra";
    default: return "vis";
    }
}

// A push button is named from its command, every other window from its data item.
const char* WiredKey(int kind) { return kind == kind::PushButton ? key::Command : key::Item; }
} // namespace

BOOL CKWiringObject::MakeDefaultName() {
    int kind = GetKind();
    CKString value;
    GetNamedProperty(WiredKey(kind), value);
    if (value.IsEmpty())
        return Ref().SetDefaultName();
    CKString name = CKString(NamePrefix(kind)) + value;
    if (!CKItemRef::PrepareText(name))
        return 0; // refused: the window keeps its text
    return SetText(name);
}

BOOL CKWiringObject::ApplyDefaultName() {
    CKString value;
    GetNamedProperty(WiredKey(GetKind()), value);
    if (value.IsEmpty())
        return Ref().SetDefaultName();
    return MakeDefaultName();
}

BOOL CKWiringObject::CreateLabel() {
    int kind = GetKind();
    if (kind == kind::PushButton || kind == kind::RadioButton || kind == kind::CheckBox ||
        kind == kind::ChildTableWindow)
        return 0;
    CKWiringObject container, parent;
    GetContainer(container);
    GetParent(parent);
    int charWidth = AverageCharWidth(container.m_hWnd);
    int lineHeight = LineHeight(container.m_hWnd);
    if (parent.m_hItem == 0)
        return 0;

    // Placed before this item under its parent, in this item's outline.
    HITEM labelItem =
        Ref().At(parent.m_hItem).InsertChildInEdit(Ref().PreviousSibling(), kind::BackgroundText);
    if (labelItem == 0)
        return 1;

    CKString text;
    GetNamedProperty(key::Item, text);
    text.MakeLabelText();
    // Bound in the outline it was inserted in, which need not be the current one.
    CKWiringObject label(m_hOutline, labelItem);
    label.SetClass("cZarvoLabel");
    label.SetText(text);
    CKString field;
    GetText(field);
    label.SetNamedProperty(key::Field, field);

    int top = 0, left = 0, width = 0, height = 0;
    GetPosition(kind::Top, &top);
    GetPosition(kind::Left, &left);
    GetPosition(kind::Width, &width);
    GetPosition(kind::Height, &height);
    int labelWidth = (text.GetLength() + 3) * charWidth;
    int labelLeft = left - (labelWidth + charWidth / 2);
    label.SetPosition(kind::Left, labelLeft);
    label.SetPosition(kind::Width, labelWidth);
    label.SetPosition(kind::Top, top);
    label.SetPosition(kind::Height, lineHeight);
    label.RebuildWindow();
    return 1;
}
