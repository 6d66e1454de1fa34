#ifndef TSETUPCONFIG_H
#define TSETUPCONFIG_H

#include <QString>

#include "tsetuppage.h"

class QLabel;
class TButton;

// The configuration page (System tab, last page): the firmware version,
// and four jobs on removable media and settings: firmware upgrade from a
// USB medium, export and import of the settings file through a USB medium,
// and reset of every settings group to the factory values.  It edits no
// group itself; each job is a request to the menu, and the page only
// collects the file name and the confirmation.  While it is shown, digits
// typed with the keys are matched against the four hidden service codes;
// each code asks "Are You Sure?" before its service action is sent.
class TSetupConfig : public TSetupPage
{
    Q_OBJECT
public:
    enum { Btn_Upgrade = 0, Btn_Export = 1, Btn_Import = 2, Btn_Default = 3, Btn_Menu = 4 };
    // Focus table numbers of the four buttons (one column).
    enum { F_Upgrade, F_Export, F_Import, F_JobDefault };

    TSetupConfig(QWidget *parent, int id, int width, int height);

    void init(QPixmap *background) override;
    void detectExtSd(void *param) override;
    void mountExtSd(void *param) override;

    // The digit keys' part of the key handling: 1 when the key was a digit
    // (it does nothing else), 0 otherwise (the digits typed are dropped).
    int serviceKeySequence(int key);

    // Which button started the job in progress (-1 none yet).
    int m_reqId = -1;
    // The current job's file name, UTF-8, at most 255 bytes.
    char m_fileName[256] = {};
    // The digits typed so far.
    QString m_svcKeys;
    // The service action waiting for the answer to its question, 0 none.
    int m_svcAction = 0;

    QString versionText() const;
    TButton *jobButton(int id) const { return id >= 0 && id < 4 ? m_btn[id] : nullptr; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_replyVk(int idx, QString str);
    void sl_replyFile(QString str);
    void sl_fromMsg(int button) override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    // No bottom buttons: the whole menu column leads to "Upgrade".
    MenuLinks menuLinks() const override { return {F_Upgrade, F_Upgrade, F_Upgrade, F_Upgrade}; }

public:
    void connectTo() override;
    void disconnectFrom() override;
    void evtKeydown(int key) override;
    void evtLanguage() override;

private:
    void ask(unsigned titleId);
    void openKeyboard();
    void openFileChooser(unsigned titleId, const QString &filter);
    void dropQuestion();

    QLabel *m_version = nullptr;
    TButton *m_btn[4] = {};
    bool m_asking = false;     // our question is open in the message box
    bool m_keyboardOpen = false;
};

#endif
