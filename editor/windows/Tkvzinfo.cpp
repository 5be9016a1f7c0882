/*
 * Builds the "KVZ file info" tool window. It holds the author name and e-mail edits, a comments
 * box, a creation date edit and a fixed version label, each in its own group box. Its "OK" button
 * only closes the window, so whatever was typed stays in the fields.
 */
#include "windows/Tkvzinfo.h"

#include "ui/ClickBinding.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "windows/DesignControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace Marlinde {

Tkvzinfo* kvzinfo = nullptr;

namespace {

// Gives the new edit its object name and a fixed rectangle in the parent's coordinates.
TEdit* AddEdit(QWidget* parent, const char* name, const QRect& place)
{
    auto* edit = new TEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    return edit;
}

} // namespace

Tkvzinfo::Tkvzinfo() : TForm("KVZ file info", 325, 286, Kind::ToolWindow)
{
    setObjectName("kvzinfo");

    GroupBox1 = AddGroup(this, "GroupBox1", "Author info :", QRect(0, 0, 241, 113));
    Label1 = AddLabel(GroupBox1, "Label1", "Name :", 8, 16);
    name = AddEdit(GroupBox1, "name", QRect(8, 32, 225, 21));
    Label2 = AddLabel(GroupBox1, "Label2", "E-MAIL :", 8, 64);
    mail = AddEdit(GroupBox1, "mail", QRect(8, 80, 225, 21));

    GroupBox2 = AddGroup(this, "GroupBox2", "Comments", QRect(0, 168, 241, 113));
    comments = new QPlainTextEdit(GroupBox2);
    comments->setObjectName("comments");
    comments->setGeometry(8, 16, 225, 89);
    comments->setLineWrapMode(QPlainTextEdit::NoWrap);
    comments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the date field instead of typing a tab character, which keeps the tab chain
    // below working.
    comments->setTabChangesFocus(true);

    // The date box and the info box share the row from y 120 to 161, between the author box ending
    // at 113 and the comments box starting at 168.
    GroupBox3 = AddGroup(this, "GroupBox3", "Creation date :", QRect(144, 120, 97, 41));
    date = AddEdit(GroupBox3, "date", QRect(8, 16, 81, 21));

    GroupBox4 = AddGroup(this, "GroupBox4", "Add. info :", QRect(0, 120, 137, 41));
    Label3 = AddLabel(GroupBox4, "Label3", "KVZ saved file V1.0", 8, 16);

    Button1 = new TButton("OK", this, 248, 8, 75, 25);
    Button1->setObjectName("Button1");
    Button1->SetDefault(true);

    setTabOrder(name, mail);
    setTabOrder(mail, comments);
    setTabOrder(comments, date);
    setTabOrder(date, Button1);

    OnClick(Button1, [this] { Button1Click(Button1); });
}

void Tkvzinfo::Button1Click(QObject*)
{
    Close();
}

} // namespace Marlinde
