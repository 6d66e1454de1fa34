#ifndef TSETUPPAGES_H
#define TSETUPPAGES_H

#include <QList>

class TSetupPage;
class TSetupWnd;

// Makes the page of page id `id` (4..37) for the setup menu, at its size;
// `esata` picks the eSATA forms of the storage and S.M.A.R.T. pages.  The
// caller runs its init.
TSetupPage *createSetupPage(TSetupWnd *menu, int id, bool esata, int width, int height);

// The settings groups that page `id` edits, in the order its Apply applies
// them (its Default resets them); none for the pages that only show
// information.
QList<int> setupPageGroups(int id);

#endif
