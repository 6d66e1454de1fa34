#ifndef TSETUPSLOG_H
#define TSETUPSLOG_H

#include "tsetuppage.h"

class TButton;
class TEdit;
class TListView;

// The system log page (System tab): the unit's event log one page at a
// time, newest page first, and its export as a text file to a USB medium
// ("Export": medium detected, mounted, file name typed, then the export
// job of the device interface).  It edits no settings.
class TSetupSlog : public TSetupPage
{
    Q_OBJECT

public:
    enum { BtnRefresh = 0, BtnExport = 1, BtnMenu = 2, EditFileName = 0 };
    // Focus table numbers: the list, and "Refresh" and "Export", which
    // stand as the page's bottom buttons.
    enum { F_List, F_Refresh, F_Export };

    TSetupSlog(QWidget *parent, int id, int width, int height);

    // Answers 73 and 74 (count and pages), 75 (the lines of one page),
    // 77 (a medium was found) and 78 (it is mounted).
    void initSet(void *param) override;
    void initList(void *param) override;
    void detectExtSd(void *param) override;
    void mountExtSd(void *param) override;

    int m_linesPerPage = 0;
    int m_logCount = 0;
    int m_pageCount = 0;
    int m_curPage = -1;
    char m_fileName[256] = {};

    TListView *list() const { return m_list; }
    TButton *button(int id) const { return id == BtnRefresh ? m_btnRefresh : id == BtnExport ? m_btnExport : nullptr; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_fromlist(int type, int val);
    void sl_reply(int id, QString str) override;

public:
    void evtShow() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    QWidget *defaultFocus() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_List, F_List, F_Refresh, F_Export}; }

private:
    void requestPage(int page);
    void clearList();

    TListView *m_list = nullptr;
    TButton *m_btnRefresh = nullptr;
    TButton *m_btnExport = nullptr;
    // Carries the file-name keyboard (never shown).
    TEdit *m_edName = nullptr;
};

#endif
