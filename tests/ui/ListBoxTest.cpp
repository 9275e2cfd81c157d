// The transparent list and its in-place editor on the offscreen platform.

#include <gtest/gtest.h>

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "QtTestSupport.h"
#include "ui/CTransparentListBox.h"

using namespace korvex;

namespace {

// Drives a CTransparentListBox in a shown dialog with synthetic mouse, key and wheel events, then
// checks its entries, signals, selection and drawn colours. Each test gets a new dialog and list,
// which it loads through fill(). The helpers then build on one another: centre() turns a row into
// a click point, select() clicks there, openEditor() adds the double click and type() replaces the
// text in the editor that opened. Committing or cancelling is left to the test, because that is
// where the modes and the triggers differ.
class ListBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    void SetUp() override {
        host = std::make_unique<QDialog>();
        host->resize(300, 300);
        // A plain pointer is enough: the dialog is the list's parent and deletes it when host is
        // replaced or destroyed.
        list = new CTransparentListBox(host.get());
        list->setGeometry(1, 34, 260, 200);
        // The colour test at the end relies on these values: white for normal text, cyan for the
        // selected entry, black for disabled text.
        list->Configure(15, QStringLiteral("Arial"), Qt::white, Qt::cyan, true, Qt::black, 2);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    // Mode and sorting are set before the first AddString, so each entry goes in under the rules
    // being tested. Indexes used afterwards refer to the resulting order, not to the order of
    // names.
    void fill(std::initializer_list<const char*> names, int mode, bool sorted) {
        list->setMode(mode);
        list->setSorted(sorted);
        for (const char* n : names) list->AddString(QString::fromUtf8(n));
    }
    QStringList texts() const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->text(i);
        return out;
    }
    QPoint centre(int index) const { return list->rowRect(index).center(); }
    void select(int index) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre(index)); }
    // Selects the entry and double-clicks it, as a user opens the editor.
    void openEditor(int index) {
        select(index);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre(index));
    }
    // The explicit Delete matters for empty text: keyClicks would then send nothing and the old
    // text would stay. A failed ASSERT here leaves only this helper, so tests that go on to use
    // the editor check it themselves.
    void type(const QString& text) {
        ASSERT_NE(list->editor(), nullptr);
        list->editor()->selectAll();
        QTest::keyClick(list->editor(), Qt::Key_Delete);
        QTest::keyClicks(list->editor(), text);
    }

    std::unique_ptr<QDialog> host;
    CTransparentListBox* list = nullptr;
};

}  // namespace

TEST_F(ListBoxTest, SortedListOrdersByTextIgnoringCase) {
    fill({"profile_b", "Game", "alpha", "Profile_A"}, CTransparentListBox::ProfileMode, true);
    // A comparison by character code would put "Game" and "Profile_A" before "alpha".
    EXPECT_EQ(texts(), (QStringList{"alpha", "Game", "Profile_A", "profile_b"}));
    // The profile store's order: accented letters beside their base letters,
    // not after "Zeta", so entry i is profile i.
    list->clear();
    fill({"Zeta", "\u00C1bc", "Abd", "abc"}, CTransparentListBox::ProfileMode, true);
    // The accent counts only after the letters: "Ábc" follows "abc", but its c still places it
    // before "Abd".
    EXPECT_EQ(texts(), (QStringList{"abc", QString::fromUtf8("\u00C1bc"), "Abd", "Zeta"}));
    list->setSorted(false);
    EXPECT_EQ(list->AddString(QStringLiteral("0 first")), 4);  // unsorted: at the end
}

TEST_F(ListBoxTest, ProfileModeCommitsAndReportsBothIndexes) {
    struct Case {
        const char* name;
        // Index in the sorted list. The entries load as Alpha, Beta, Delta, so 2 is Delta, and
        // renaming it to "Aardvark" moves it from 2 to 0.
        int edited;
        QString typed;
        bool enter;  // Enter, else Escape
        QStringList after;
        int editedSignals;  // itemEdited
        // Read only when editedSignals is not 0; the -1 pairs are fillers.
        int from, to;
    };
    const Case cases[] = {
        {"renamed to a name that sorts first moves",
         2,
         "Aardvark",
         true,
         {"Aardvark", "Alpha", "Beta"},
         1,
         2,
         0},
        {"renamed in place", 1, "Charlie", true, {"Alpha", "Charlie", "Delta"}, 1, 1, 1},
        {"unchanged text sends nothing", 1, "Beta", true, {"Alpha", "Beta", "Delta"}, 0, -1, -1},
        {"Escape cancels", 0, "Zulu", false, {"Alpha", "Beta", "Delta"}, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->clear();
        fill({"Beta", "Delta", "Alpha"}, CTransparentListBox::ProfileMode, true);
        // Created anew for each case, so the counts start at zero.
        QSignalSpy started(list, &CTransparentListBox::editStarted);
        QSignalSpy edited(list, &CTransparentListBox::itemEdited);
        QSignalSpy changed(list, &CTransparentListBox::itemTextChanged);
        openEditor(c.edited);
        ASSERT_NE(list->editor(), nullptr);
        EXPECT_EQ(started.count(), 1);
        EXPECT_EQ(list->m_iItemBeingEdited, c.edited);
        EXPECT_EQ(list->editor()->text(), list->text(c.edited));
        EXPECT_EQ(list->editor()->selectedText(), list->text(c.edited));  // all selected, ready to type over
        type(c.typed);
        QTest::keyClick(list->editor(), c.enter ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_EQ(list->editor(), nullptr);
        EXPECT_EQ(list->m_iItemBeingEdited, -1);
        EXPECT_EQ(texts(), c.after);
        // Must stop the test on a mismatch, since at(0) below needs a recorded signal.
        ASSERT_EQ(edited.count(), c.editedSignals);
        EXPECT_EQ(changed.count(), c.editedSignals);
        if (c.editedSignals) {
            // In this mode itemEdited carries the index before and after sorting, while
            // itemTextChanged carries the one after. The selection follows the entry to its new
            // row.
            EXPECT_EQ(edited.at(0).at(0).toInt(), c.from);
            EXPECT_EQ(edited.at(0).at(1).toInt(), c.to);
            EXPECT_EQ(changed.at(0).at(0).toInt(), c.to);
            EXPECT_EQ(list->selectedIndex(), c.to);
        }
        // QDialog hides itself on Escape, so a key that travelled on from the editor to the dialog
        // would show up here.
        EXPECT_TRUE(host->isVisible()) << "Enter and Escape in the editor never close the window";
    }
}

TEST_F(ListBoxTest, EditorOpensOnlyOverTheSelectedEntry) {
    fill({"One", "Two"}, CTransparentListBox::ProfileMode, true);
    // No selection: nothing.
    EXPECT_FALSE(list->startEdit(centre(0)));
    select(0);
    // Selected, but the point lies on another row or below the entries.
    EXPECT_FALSE(list->startEdit(centre(1)));
    EXPECT_FALSE(list->startEdit(QPoint(10, list->viewport()->height() - 5)));
    EXPECT_EQ(list->editor(), nullptr);
    EXPECT_TRUE(list->startEdit(centre(0)));
    // The row is selected and the point lies on it, so the open editor is the one reason left to
    // refuse.
    EXPECT_FALSE(list->startEdit(centre(0))) << "one editor at a time";
}

TEST_F(ListBoxTest, FocusLossWheelAndRightClickCommitOrKeepTheEdit) {
    fill({"One", "Two"}, CTransparentListBox::ProfileMode, true);
    QSignalSpy edited(list, &CTransparentListBox::itemEdited);
    // The mouse wheel commits.
    openEditor(0);
    type(QStringLiteral("Uno"));
    // An angle delta of -120 is one wheel notch downwards. sendEvent returns after the event is
    // handled, so the result can be checked at once.
    QWheelEvent wheel(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list->viewport(), &wheel);
    EXPECT_EQ(list->editor(), nullptr);
    // "Uno" sorts after "Two", so row 0 now holds "Two", and that is the entry the next edit turns
    // into "Dos".
    EXPECT_EQ(texts(), (QStringList{"Two", "Uno"}));
    // WM_LIST_EDIT_END from anyone: 1 commits.
    openEditor(0);
    type(QStringLiteral("Dos"));
    list->endEdit(true);
    EXPECT_EQ(texts(), (QStringList{"Dos", "Uno"}));
    EXPECT_EQ(edited.count(), 2);
    // A right click neither selects nor ends anything by itself.
    select(1);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, centre(0));
    EXPECT_EQ(list->selectedIndex(), 1);
}

// Committed delays are held to 2 to 60000: "1" and empty text become 2, "99999" becomes 60000, and
// 250 stays. The second argument of itemEdited is the resulting number here, not a new index as in
// ProfileMode.
TEST_F(ListBoxTest, MacroEventModeEditsDelaysAsNumbersOnly) {
    struct Case {
        QString typed;
        QString shown;
        int value;
    };
    const Case cases[] = {
        {"1", "2 ms", 2}, {"99999", "60000 ms", 60000}, {"250", "250 ms", 250}, {"", "2 ms", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        list->clear();
        // Unsorted, because the lines form a sequence. Sorting would move "100 ms" to row 0 and
        // leave a key line at row 1.
        fill({"A dn", "100 ms", "A up"}, CTransparentListBox::MacroEventMode, false);
        QSignalSpy edited(list, &CTransparentListBox::itemEdited);
        openEditor(1);
        ASSERT_NE(list->editor(), nullptr);
        // The unit is left out of the editor and put back when the edit is committed.
        EXPECT_EQ(list->editor()->text(), QStringLiteral("100"));
        type(c.typed);
        QTest::keyClick(list->editor(), Qt::Key_Return);
        EXPECT_EQ(list->text(1), c.shown);
        ASSERT_EQ(edited.count(), 1);
        EXPECT_EQ(edited.at(0).at(0).toInt(), 1);
        EXPECT_EQ(edited.at(0).at(1).toInt(), c.value);
    }
    // Key lines are not edited in place.
    openEditor(0);
    EXPECT_EQ(list->editor(), nullptr);
    openEditor(2);
    EXPECT_EQ(list->editor(), nullptr);
}

TEST_F(ListBoxTest, SelectedTextIsDrawnInTheSelectedColourAndDisabledInBlack) {
    fill({"Game"}, CTransparentListBox::ProfileMode, true);
    // Counts the pixels in row 0 that match the colour exactly. Blended pixels at glyph edges do
    // not count, so a result above 0 needs some fully coloured text.
    auto coloursInRow = [&](QColor wanted) {
        QImage img(list->size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. This grey differs from the three colours counted,
        // so the backdrop adds nothing to a count.
        img.fill(QColor(40, 40, 40));
        list->render(&img);
        const QRect row = list->rowRect(0);
        int n = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x) n += img.pixelColor(x, y) == wanted;
        return n;
    };
    EXPECT_GT(coloursInRow(Qt::white), 0);
    EXPECT_EQ(coloursInRow(Qt::cyan), 0);
    select(0);
    EXPECT_GT(coloursInRow(Qt::cyan), 0);
    EXPECT_EQ(coloursInRow(Qt::white), 0);
    // The entry is still selected, yet no cyan may remain: the disabled look takes precedence over
    // the selected colour.
    list->setEnabled(false);
    EXPECT_GT(coloursInRow(Qt::white), 0);  // the shadow
    EXPECT_GT(coloursInRow(Qt::black), 0);
    EXPECT_EQ(coloursInRow(Qt::cyan), 0);
}
