// Menu commands and the pop-up menu.
#include "tmain.h"

bool TMain::needLogin(const QString &) { return false; }
void TMain::buildMenu() {}
void TMain::runMenu(const QString &, int) {}
void TMain::sl_mMainshowtm() {}
void TMain::sl_mMainshow() {}
void TMain::sl_mMainhide() {}
void TMain::sl_mSetupshowtm() {}
void TMain::sl_mSetupshow() {}
void TMain::sl_mSetuphide() {}
