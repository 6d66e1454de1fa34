#ifndef PCWRITER_H
#define PCWRITER_H

// The writer of the power-cut test: in its own process, over the unit root
// `root`, it starts as the recorder starts (clean-up of what a cut left,
// the log brought back from flash, the settings loaded) and then writes
// generation after generation of the five files a cut may hit:
//  - the settings file on flash and its write-back copy (TConfig::flush),
//    the unit name set to "p<g>";
//  - the system log copied back to flash, entry "p<g>" added;
//  - the quick options, timeAlive g (TQuickOpt::save, every other
//    generation written by the log writer's thread);
//  - the web account file, account 1 named "p<g>";
//  - a backup file "bk<g>.db" written on the medium by the simulated
//    library (the three newest are kept).
// With `once` it writes one generation and returns; otherwise it prints
// "ready" when its start is done, waits for a line on its input and writes
// until it is killed.
int runPowerCutWriter(const QString &root, int firstGen, bool once);

// The backup file of generation g: 48 KiB that depend on g.
QByteArray powerCutBackupData(int g);

#endif
