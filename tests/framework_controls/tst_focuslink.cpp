// Arrow, jog and grid focus walks over a screen's controls.
#include "tfocuslink.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <vector>
#include "testmain.h"

namespace {

// A window of named push buttons; a name of one letter per control.
class Panel
{
public:
    // Makes one button per letter, 30 pixels wide at steps of 32, so they do not overlap: the
    // tenth starts at 288 and still fits the width of 400. The window is activated because Qt
    // gives focus only in the active one.
    explicit Panel(const QString &names)
    {
        m_wnd.reset(new QWidget);
        m_wnd->resize(400, 100);
        int x = 0;
        for (QChar n : names) {
            auto *b = new QPushButton(QString(n), m_wnd.get());
            // The object name is the key by which w() finds a button and name() reports it, so the
            // letters of a panel must differ.
            b->setObjectName(QString(n));
            b->setGeometry(x, 0, 30, 20);
            x += 32;
            m_buttons.push_back(b);
        }
        m_wnd->show();
        QApplication::setActiveWindow(m_wnd.get());
    }
    // Null for a letter the panel does not have. set() uses the result unchecked, so its letters
    // must be among the names given to the constructor.
    QWidget *w(QChar name) const
    {
        for (QPushButton *b : m_buttons)
            if (b->objectName() == QString(name))
                return b;
        return nullptr;
    }
    // Hides the controls named in `hidden`, disables those in `disabled`,
    // focuses `focus` (none for a space).
    void set(const QString &hidden, const QString &disabled, QChar focus)
    {
        // Hiding and disabling come before the focus is set: Qt moves the focus on when the widget
        // holding it is hidden or disabled, and the test would then start from another control.
        for (QChar n : hidden)
            w(n)->hide();
        for (QChar n : disabled)
            w(n)->setEnabled(false);
        if (focus != QLatin1Char(' '))
            w(focus)->setFocus(Qt::OtherFocusReason);
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
    }
    // A null result becomes the text "null", so one string column can hold both cases; it cannot
    // be mistaken for a button, whose name is a single letter.
    QString name(QWidget *w) const { return w ? w->objectName() : QStringLiteral("null"); }

private:
    // Owns the buttons as their parent widget; m_buttons holds plain pointers to them and must not
    // delete them.
    std::unique_ptr<QWidget> m_wnd;
    std::vector<QPushButton *> m_buttons;
};

// Links written as "widget:right left down up" for each entry, '-' null.
std::vector<TFocusLink> linksOf(const Panel &p, const QStringList &entries)
{
    // "a:bcaa" is button a with Right to b, Left to c, and Down and Up to a itself. Character 1 is
    // the colon, so the links are read from characters 2 to 5, in the order in which TFocusLink is
    // filled below.
    std::vector<TFocusLink> t;
    for (const QString &e : entries) {
        auto get = [&](int i) { return e[i] == QLatin1Char('-') ? nullptr : p.w(e[i]); };
        t.push_back(TFocusLink{FocusKind_Button, get(0), get(2), get(3), get(4), get(5)});
    }
    return t;
}

// Three in a row, each end linking round to the other; Up and Down stay.
const QStringList kRow = {QStringLiteral("a:bcaa"), QStringLiteral("b:cabb"),
                          QStringLiteral("c:abcc")};

} // namespace

Q_DECLARE_METATYPE(Qt::Key)

class TestFocusLink : public QObject
{
    Q_OBJECT
private slots:
    void next_data();
    void next();
    void focusedSkipsUnusable();
    void emptyTables();
    void jog_data();
    void jog();
    void grid_data();
    void grid();
    void gridWithoutFocusLeavesFocus();
};

// `expected` is the letter of the control the walk returns, or "null" when it finds none. Where
// the link leads to a hidden or disabled control, the walk goes on from there by that control's
// own link for the same key.
void TestFocusLink::next_data()
{
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("right to neighbour") << "abc" << kRow << "" << "" << "a" << int(Qt::Key_Right) << "b";
    QTest::newRow("left round the end") << "abc" << kRow << "" << "" << "a" << int(Qt::Key_Left) << "c";
    QTest::newRow("up to itself") << "abc" << kRow << "" << "" << "b" << int(Qt::Key_Up) << "b";
    // From c, Right leads to a, which is hidden; a's own Right link leads to b.
    QTest::newRow("hidden first passed over by its own link")
        << "abc" << kRow << "a" << "" << "c" << int(Qt::Key_Right) << "b";
    // From a, Left leads to c, which is disabled; c's own Left link leads to b.
    QTest::newRow("disabled passed over") << "abc" << kRow << "" << "c" << "a" << int(Qt::Key_Left) << "b";
    // The walk goes a, b, c and back to a, which is usable and so is the answer.
    QTest::newRow("all others hidden: back to the focused one")
        << "abc" << kRow << "bc" << "" << "a" << int(Qt::Key_Right) << "a";
    // The hidden b has no Right link to go on by. The walk then answers with the control it
    // started from, not with null.
    QTest::newRow("hidden one with null link: stays")
        << "abc" << QStringList{"a:bcaa", "b:-abb", "c:abcc"} << "b" << "" << "a" << int(Qt::Key_Right) << "a";
    // The missing link is Down while the key is Right, whose link to b is intact: one null link in
    // the focused entry is enough to stop the walk from starting.
    QTest::newRow("focused entry with a null link: no start")
        << "abc" << QStringList{"a:bc-a", "b:cabb", "c:abcc"} << "" << "" << "a" << int(Qt::Key_Right) << "null";
    // From a the walk comes to b and c, which link to each other and never back to a. It has to
    // end by itself, here with null, instead of going round forever.
    QTest::newRow("hidden ones linking in a circle")
        << "abc" << QStringList{"a:bcaa", "b:cabb", "c:bbcc"} << "bc" << "" << "a" << int(Qt::Key_Right) << "null";
    // The hidden d has no entry in the table, so there is no link to go on by.
    QTest::newRow("hidden control outside the table")
        << "abcd" << QStringList{"a:dcaa", "b:cabb", "c:abcc"} << "d" << "" << "a" << int(Qt::Key_Right) << "null";
    QTest::newRow("not an arrow") << "abc" << kRow << "" << "" << "a" << int(Qt::Key_Enter) << "null";
    // Jog keys are the business of findNextFocusJog(); its own table has the opposite case, an
    // arrow that it refuses.
    QTest::newRow("jog key is no arrow") << "abc" << kRow << "" << "" << "a" << JOG_RIGHT_KEY << "null";
    QTest::newRow("nothing focused") << "abc" << kRow << "" << "" << " " << int(Qt::Key_Right) << "null";
    QTest::newRow("focused control outside the table")
        << "abcd" << kRow << "" << "" << "d" << int(Qt::Key_Right) << "null";
}

void TestFocusLink::next()
{
    QFETCH(QString, controls);
    QFETCH(QStringList, links);
    QFETCH(QString, hidden);
    QFETCH(QString, disabled);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, expected);

    Panel p(controls);
    // The first character is read without a check, so a row with nothing focused has to give a
    // space and not an empty string.
    p.set(hidden, disabled, focus[0]);
    std::vector<TFocusLink> t = linksOf(p, links);
    QWidget *before = QApplication::focusWidget();
    QCOMPARE(p.name(findNextFocus(key, t.data(), int(t.size()))), expected);
    // findNextFocus() names the next control but leaves the focus where it is; moving it is up to
    // the caller. findNextFocusGrid() differs in this.
    QCOMPARE(QApplication::focusWidget(), before);
}

// The first focused entry in table order; a control that is disabled while
// it holds the focus does not count.
void TestFocusLink::focusedSkipsUnusable()
{
    Panel p(QStringLiteral("abc"));
    std::vector<TFocusLink> t = linksOf(p, kRow);
    p.set(QString(), QString(), QLatin1Char('b'));
    // The key makes no difference to who has the focus: 0 and an arrow give the same answer.
    QCOMPARE(findFocused(0, t.data(), 3), p.w('b'));
    QCOMPARE(findFocused(Qt::Key_Up, t.data(), 3), p.w('b'));
    p.w('b')->setAttribute(Qt::WA_Disabled); // disabled without giving up the focus
    // Confirms the setup: setEnabled(false) would have taken the focus away, and the null below
    // would then prove nothing about disabled controls.
    QVERIFY(p.w('b')->hasFocus());
    QCOMPARE(findFocused(0, t.data(), 3), nullptr);
}

// Both a null table and a count of 0 must give null, whichever of the two it is.
void TestFocusLink::emptyTables()
{
    Panel p(QStringLiteral("a"));
    p.set(QString(), QString(), QLatin1Char('a'));
    // A focused, usable control that links to itself in all directions, so that the null results
    // below come from the count of 0 and not from the entry.
    TFocusLink one{FocusKind_Button, p.w('a'), p.w('a'), p.w('a'), p.w('a'), p.w('a')};
    QCOMPARE(findFocused(0, nullptr, 1), nullptr);
    QCOMPARE(findFocused(0, &one, 0), nullptr);
    QCOMPARE(findNextFocus(Qt::Key_Left, nullptr, 1), nullptr);
    QCOMPARE(findNextFocus(Qt::Key_Left, &one, 0), nullptr);
    QCOMPARE(findNextFocusJog(JOG_LEFT_KEY, nullptr, 1), nullptr);
    QCOMPARE(findNextFocusJog(JOG_LEFT_KEY, &one, 0), nullptr);
    QCOMPARE(findNextFocusGrid(Qt::Key_Left, nullptr, 1, 1, 1, -1, -1, -1, -1), nullptr);
}

// A jog key steps through the table in its order a, b, c, d, round the ends and past controls that
// cannot be used.
void TestFocusLink::jog_data()
{
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("right") << "" << "a" << JOG_RIGHT_KEY << "b";
    QTest::newRow("right from the last wraps") << "" << "d" << JOG_RIGHT_KEY << "a";
    // After d come a and b, both hidden, then c.
    QTest::newRow("right from the last past hidden ones") << "ab" << "d" << JOG_RIGHT_KEY << "c";
    QTest::newRow("left from the first wraps") << "" << "a" << JOG_LEFT_KEY << "d";
    QTest::newRow("left past hidden") << "cd" << "a" << JOG_LEFT_KEY << "b";
    // With no other control usable the step goes all the way round and ends on the focused one,
    // not on null.
    QTest::newRow("only one usable, right") << "bcd" << "a" << JOG_RIGHT_KEY << "a";
    QTest::newRow("only one usable, left") << "bcd" << "a" << JOG_LEFT_KEY << "a";
    QTest::newRow("an arrow is no jog step") << "" << "a" << int(Qt::Key_Right) << "null";
    QTest::newRow("nothing focused") << "" << " " << JOG_RIGHT_KEY << "null";
}

void TestFocusLink::jog()
{
    QFETCH(QString, hidden);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, expected);

    Panel p(QStringLiteral("abcd"));
    p.set(hidden, QString(), focus[0]);
    // The entries link to themselves, so a step to another control can only come from the order of
    // the table.
    std::vector<TFocusLink> t = linksOf(p, {"a:aaaa", "b:bbbb", "c:cccc", "d:dddd"});
    QCOMPARE(p.name(findNextFocusJog(key, t.data(), int(t.size()))), expected);
}

void TestFocusLink::grid_data()
{
    // The grid as rows of letters, '.' an empty cell.
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // With 1 the search goes on from the opposite edge when it finds nothing on the way; with 0 it
    // does not.
    QTest::addColumn<int>("wrap");
    QTest::addColumn<QString>("expected");

    const QStringList row10 = {QStringLiteral("abcdefghij")};
    QTest::newRow("1x10 left wraps to the right-most") << row10 << "" << "a" << int(Qt::Key_Left) << 1 << "j";
    // Wrapping starts at the far end, j, which is hidden, and comes back towards the focused cell
    // until i can be used.
    QTest::newRow("1x10 left wraps to the right-most usable") << row10 << "j" << "a" << int(Qt::Key_Left) << 1 << "i";
    QTest::newRow("1x10 left without wrap stays") << row10 << "" << "a" << int(Qt::Key_Left) << 0 << "a";
    QTest::newRow("1x10 right") << row10 << "" << "c" << int(Qt::Key_Right) << 1 << "d";
    QTest::newRow("1x10 right past hidden") << row10 << "de" << "c" << int(Qt::Key_Right) << 1 << "f";
    QTest::newRow("2x1 down wraps") << QStringList{"a", "b"} << "" << "b" << int(Qt::Key_Down) << 1 << "a";
    QTest::newRow("2x1 up wraps") << QStringList{"a", "b"} << "" << "a" << int(Qt::Key_Up) << 1 << "b";
    // Column search: the same row first, then rows above, then below.
    QTest::newRow("left prefers the row above to the row below")
        << QStringList{"ab", ".c", "de"} << "" << "c" << int(Qt::Key_Left) << 0 << "a";
    // In the column to the left, the cell in c's own row is empty and so is the one above; d,
    // below, is what remains.
    QTest::newRow("left takes the row below when none above")
        << QStringList{".b", ".c", "de"} << "" << "c" << int(Qt::Key_Left) << 0 << "d";
    // Row search: the same column first, then columns left, then right.
    QTest::newRow("down prefers the column to the left")
        << QStringList{".b.", "ad."} << "d" << "b" << int(Qt::Key_Down) << 0 << "a";
    // In the row below, the cells under a and b are empty, so the search ends at e in the third
    // column.
    QTest::newRow("down takes the column to the right")
        << QStringList{"ab.", "..e"} << "" << "a" << int(Qt::Key_Down) << 0 << "e";
    // There is nothing to the left in either row. The search then starts over from the top-left
    // and takes c, the first usable cell.
    QTest::newRow("nothing that way: first usable from the top-left")
        << QStringList{"..c", "..d"} << "" << "d" << int(Qt::Key_Left) << 0 << "c";
    QTest::newRow("fallback may land on the focused cell")
        << QStringList{"..c"} << "" << "c" << int(Qt::Key_Left) << 0 << "c";
    // The answer is b itself and not a, which a search from the top-left would have found.
    QTest::newRow("up without wrap at the top: same row")
        << QStringList{"ab", "cd"} << "" << "b" << int(Qt::Key_Up) << 0 << "b";
    // The row above is empty. The answer is c from the bottom row, although wrap is 0 and a would
    // come first from the top-left.
    QTest::newRow("up with nothing above: from the last row")
        << QStringList{"..", "ab", "c."} << "" << "b" << int(Qt::Key_Up) << 0 << "c";
    // A key that is no arrow is not refused as in the other two walks: the focus goes to the first
    // usable cell, here b because a is hidden.
    QTest::newRow("other key: first usable")
        << QStringList{"ab", "cd"} << "a" << "d" << int(Qt::Key_Enter) << 1 << "b";
}

void TestFocusLink::grid()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, hidden);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, wrap);
    QFETCH(QString, expected);

    QString names;
    for (const QString &r : cells)
        for (QChar c : r)
            if (c != QLatin1Char('.'))
                names += c;
    Panel p(names);
    p.set(hidden, QString(), focus[0]);
    // The grid is handed over row by row in one array, so the cell in row r and column c is at r *
    // cols + c; empty cells are null.
    std::vector<QWidget *> g;
    for (const QString &r : cells)
        for (QChar c : r)
            g.push_back(c == QLatin1Char('.') ? nullptr : p.w(c));
    const int rows = cells.size();
    // Taken from the first row alone: the rows of a test grid must all have the same length, or
    // the cells would shift.
    const int cols = cells[0].size();
    QWidget *got = findNextFocusGrid(key, g.data(), rows, cols, wrap, -1, -1, -1, -1);
    QCOMPARE(p.name(got), expected);
    // findNextFocusGrid() moves the focus itself, so the control it returns must hold the focus
    // already.
    QCOMPARE(QApplication::focusWidget(), got);
}

void TestFocusLink::gridWithoutFocusLeavesFocus()
{
    Panel p(QStringLiteral("abc"));
    p.set(QString(), QString(), QLatin1Char('c'));
    // The focused c is left out of the grid. The search has no cell to start from, so it returns
    // null and, unlike the fallback above, does not take the first usable cell or touch the focus.
    QWidget *g[2] = {p.w('a'), p.w('b')};
    QCOMPARE(findNextFocusGrid(Qt::Key_Right, g, 1, 2, 1, -1, -1, -1, -1), nullptr);
    QCOMPARE(QApplication::focusWidget(), p.w('c'));
}

DVR_TEST_MAIN(TestFocusLink)
#include "tst_focuslink.moc"
