/*
 * Turns numeric text ids into strings in the chosen language and switches that language while the
 * program runs. Construction registers the catalogue resource, then fills parallel slots with the
 * name and translator of each language the current oem offers; from then on the names act as keys.
 * setLanguage() swaps the translator installed in Qt and sets a matching application font.
 * textById() looks its source text up through tr() on every call, so the result depends on the
 * translator installed at that moment. A QApplication has to exist before setLanguage() is called.
 */
#include "tstring.h"

#include "tdefault.h"
#include "texthelpers.h"
#include "tfonts.h"
#include "tres.h"

#include <QApplication>
#include <QFont>

// Starts null, and the constructor does not set it. Whoever creates the TString object has to
// assign it before other code goes through this pointer.
TString *g_string = nullptr;

namespace {

// English source texts by id.  Some texts stand in two slots (47/132,
// 49/130, 108/267, 140/183, 380/399) and four keep a trailing blank (543,
// 561, 564, 577); each slot is looked up by itself, and equal texts translate
// alike.
const char *const s_sources[] = {
    QT_TRANSLATE_NOOP("TString", "Menu"), // 0
    QT_TRANSLATE_NOOP("TString", "Shutdown"), // 1
    QT_TRANSLATE_NOOP("TString", "Setup"), // 2
    QT_TRANSLATE_NOOP("TString", "Display"), // 3
    QT_TRANSLATE_NOOP("TString", "Spot"), // 4
    QT_TRANSLATE_NOOP("TString", "HD Spot"), // 5
    QT_TRANSLATE_NOOP("TString", "Record"), // 6
    QT_TRANSLATE_NOOP("TString", "Device"), // 7
    QT_TRANSLATE_NOOP("TString", "Network"), // 8
    QT_TRANSLATE_NOOP("TString", "System"), // 9
    QT_TRANSLATE_NOOP("TString", "Search"), // 10
    QT_TRANSLATE_NOOP("TString", "Split"), // 11
    QT_TRANSLATE_NOOP("TString", "Backup"), // 12
    QT_TRANSLATE_NOOP("TString", "Instant Replay"), // 13
    QT_TRANSLATE_NOOP("TString", "PTZ"), // 14
    QT_TRANSLATE_NOOP("TString", "Sequence"), // 15
    QT_TRANSLATE_NOOP("TString", "OSD"), // 16
    QT_TRANSLATE_NOOP("TString", "System Information"), // 17
    QT_TRANSLATE_NOOP("TString", "Lock"), // 18
    QT_TRANSLATE_NOOP("TString", "System Log"), // 19
    QT_TRANSLATE_NOOP("TString", "Log In"), // 20
    QT_TRANSLATE_NOOP("TString", "Zoom"), // 21
    QT_TRANSLATE_NOOP("TString", "To Live"), // 22
    QT_TRANSLATE_NOOP("TString", "De-Interlace"), // 23
    QT_TRANSLATE_NOOP("TString", "OK"), // 24
    QT_TRANSLATE_NOOP("TString", "CANCEL"), // 25
    QT_TRANSLATE_NOOP("TString", "YES"), // 26
    QT_TRANSLATE_NOOP("TString", "NO"), // 27
    QT_TRANSLATE_NOOP("TString", "Power Off"), // 28
    QT_TRANSLATE_NOOP("TString", "Time"), // 29
    QT_TRANSLATE_NOOP("TString", "Event"), // 30
    QT_TRANSLATE_NOOP("TString", "Goto"), // 31
    QT_TRANSLATE_NOOP("TString", "Refresh"), // 32
    QT_TRANSLATE_NOOP("TString", "Option"), // 33
    QT_TRANSLATE_NOOP("TString", "Import"), // 34
    QT_TRANSLATE_NOOP("TString", "Exit"), // 35
    QT_TRANSLATE_NOOP("TString", "Play"), // 36
    QT_TRANSLATE_NOOP("TString", "YYYY/MM/DD"), // 37
    QT_TRANSLATE_NOOP("TString", "MM/DD/YYYY"), // 38
    QT_TRANSLATE_NOOP("TString", "DD/MM/YYYY"), // 39
    QT_TRANSLATE_NOOP("TString", "12 HR(AM/PM)"), // 40
    QT_TRANSLATE_NOOP("TString", "24 HR"), // 41
    QT_TRANSLATE_NOOP("TString", "Hour"), // 42
    QT_TRANSLATE_NOOP("TString", "Day"), // 43
    QT_TRANSLATE_NOOP("TString", "Week"), // 44
    QT_TRANSLATE_NOOP("TString", "Month"), // 45
    QT_TRANSLATE_NOOP("TString", "None"), // 46
    QT_TRANSLATE_NOOP("TString", "Low"), // 47
    QT_TRANSLATE_NOOP("TString", "Mid"), // 48
    QT_TRANSLATE_NOOP("TString", "High"), // 49
    QT_TRANSLATE_NOOP("TString", "sec"), // 50
    QT_TRANSLATE_NOOP("TString", "Min"), // 51
    QT_TRANSLATE_NOOP("TString", "min"), // 52
    QT_TRANSLATE_NOOP("TString", "Off"), // 53
    QT_TRANSLATE_NOOP("TString", "On"), // 54
    QT_TRANSLATE_NOOP("TString", "On/Off"), // 55
    QT_TRANSLATE_NOOP("TString", "All"), // 56
    QT_TRANSLATE_NOOP("TString", "Sunday"), // 57
    QT_TRANSLATE_NOOP("TString", "Monday"), // 58
    QT_TRANSLATE_NOOP("TString", "Tuesday"), // 59
    QT_TRANSLATE_NOOP("TString", "Wednesday"), // 60
    QT_TRANSLATE_NOOP("TString", "Thursday"), // 61
    QT_TRANSLATE_NOOP("TString", "Friday"), // 62
    QT_TRANSLATE_NOOP("TString", "Saturday"), // 63
    QT_TRANSLATE_NOOP("TString", "Holiday"), // 64
    QT_TRANSLATE_NOOP("TString", "Errors"), // 65
    QT_TRANSLATE_NOOP("TString", "Buzzer"), // 66
    QT_TRANSLATE_NOOP("TString", "Popup"), // 67
    QT_TRANSLATE_NOOP("TString", "Relay"), // 68
    QT_TRANSLATE_NOOP("TString", "Temperature"), // 69
    QT_TRANSLATE_NOOP("TString", "Color"), // 70
    QT_TRANSLATE_NOOP("TString", "Analog Color"), // 71
    QT_TRANSLATE_NOOP("TString", "Group"), // 72
    QT_TRANSLATE_NOOP("TString", "Schedule"), // 73
    QT_TRANSLATE_NOOP("TString", "Event In"), // 74
    QT_TRANSLATE_NOOP("TString", "Camera"), // 75
    QT_TRANSLATE_NOOP("TString", "Audio"), // 76
    QT_TRANSLATE_NOOP("TString", "Motion detection"), // 77
    QT_TRANSLATE_NOOP("TString", "Alarm out"), // 78
    QT_TRANSLATE_NOOP("TString", "Controller"), // 79
    QT_TRANSLATE_NOOP("TString", "Address"), // 80
    QT_TRANSLATE_NOOP("TString", "Port"), // 81
    QT_TRANSLATE_NOOP("TString", "DDNS"), // 82
    QT_TRANSLATE_NOOP("TString", "Status"), // 83
    QT_TRANSLATE_NOOP("TString", "E-mail"), // 84
    QT_TRANSLATE_NOOP("TString", "Date/Time"), // 85
    QT_TRANSLATE_NOOP("TString", "User Authority"), // 86
    QT_TRANSLATE_NOOP("TString", "Authority"), // 87
    QT_TRANSLATE_NOOP("TString", "Storage"), // 88
    QT_TRANSLATE_NOOP("TString", "S.M.A.R.T."), // 89
    QT_TRANSLATE_NOOP("TString", "System log"), // 90
    QT_TRANSLATE_NOOP("TString", "Firmware"), // 91
    QT_TRANSLATE_NOOP("TString", "Default"), // 92
    QT_TRANSLATE_NOOP("TString", "Apply"), // 93
    QT_TRANSLATE_NOOP("TString", "Configuration"), // 94
    QT_TRANSLATE_NOOP("TString", "S"), // 95
    QT_TRANSLATE_NOOP("TString", "M"), // 96
    QT_TRANSLATE_NOOP("TString", "Tu"), // 97
    QT_TRANSLATE_NOOP("TString", "W"), // 98
    QT_TRANSLATE_NOOP("TString", "Th"), // 99
    QT_TRANSLATE_NOOP("TString", "F"), // 100
    QT_TRANSLATE_NOOP("TString", "Sensor"), // 101
    QT_TRANSLATE_NOOP("TString", "Motion"), // 102
    QT_TRANSLATE_NOOP("TString", "VideoLoss"), // 103
    QT_TRANSLATE_NOOP("TString", "Total"), // 104
    QT_TRANSLATE_NOOP("TString", "HDD"), // 105
    QT_TRANSLATE_NOOP("TString", "HDD Overwrite"), // 106
    QT_TRANSLATE_NOOP("TString", "Delete"), // 107
    QT_TRANSLATE_NOOP("TString", "Format"), // 108
    QT_TRANSLATE_NOOP("TString", "Not Format"), // 109
    QT_TRANSLATE_NOOP("TString", "Auto Format"), // 110
    QT_TRANSLATE_NOOP("TString", "CD/DVD"), // 111
    QT_TRANSLATE_NOOP("TString", "USB"), // 112
    QT_TRANSLATE_NOOP("TString", "exe"), // 113
    QT_TRANSLATE_NOOP("TString", "avi"), // 114
    QT_TRANSLATE_NOOP("TString", "Please try again"), // 115
    QT_TRANSLATE_NOOP("TString", "Success"), // 116
    QT_TRANSLATE_NOOP("TString", "Pause"), // 117
    QT_TRANSLATE_NOOP("TString", "Stop"), // 118
    QT_TRANSLATE_NOOP("TString", "Date"), // 119
    QT_TRANSLATE_NOOP("TString", "Alpha Blending"), // 120
    QT_TRANSLATE_NOOP("TString", "Information Bar"), // 121
    QT_TRANSLATE_NOOP("TString", "Conti"), // 122
    QT_TRANSLATE_NOOP("TString", "Resolution"), // 123
    QT_TRANSLATE_NOOP("TString", "High Resolution"), // 124
    QT_TRANSLATE_NOOP("TString", "Low Resolution"), // 125
    QT_TRANSLATE_NOOP("TString", "FPS"), // 126
    QT_TRANSLATE_NOOP("TString", "Quality"), // 127
    QT_TRANSLATE_NOOP("TString", "C/E"), // 128
    QT_TRANSLATE_NOOP("TString", "Super"), // 129
    QT_TRANSLATE_NOOP("TString", "High"), // 130
    QT_TRANSLATE_NOOP("TString", "Med"), // 131
    QT_TRANSLATE_NOOP("TString", "Low"), // 132
    QT_TRANSLATE_NOOP("TString", "Apply All"), // 133
    QT_TRANSLATE_NOOP("TString", "Add"), // 134
    QT_TRANSLATE_NOOP("TString", "Delete All"), // 135
    QT_TRANSLATE_NOOP("TString", "Name"), // 136
    QT_TRANSLATE_NOOP("TString", "Disable"), // 137
    QT_TRANSLATE_NOOP("TString", "Covert"), // 138
    QT_TRANSLATE_NOOP("TString", "Audio Out"), // 139
    QT_TRANSLATE_NOOP("TString", "Sensitivity"), // 140
    QT_TRANSLATE_NOOP("TString", "All On"), // 141
    QT_TRANSLATE_NOOP("TString", "All Off"), // 142
    QT_TRANSLATE_NOOP("TString", "Sensor In"), // 143
    QT_TRANSLATE_NOOP("TString", "Duration"), // 144
    QT_TRANSLATE_NOOP("TString", "Type"), // 145
    QT_TRANSLATE_NOOP("TString", "Driver"), // 146
    QT_TRANSLATE_NOOP("TString", "Baudrate"), // 147
    QT_TRANSLATE_NOOP("TString", "Remote Controller ID"), // 148
    QT_TRANSLATE_NOOP("TString", "System Keyboard"), // 149
    QT_TRANSLATE_NOOP("TString", "DHCP"), // 150
    QT_TRANSLATE_NOOP("TString", "Ethernet"), // 151
    QT_TRANSLATE_NOOP("TString", "PPPoE"), // 152
    QT_TRANSLATE_NOOP("TString", "IP"), // 153
    QT_TRANSLATE_NOOP("TString", "Subnet Mask"), // 154
    QT_TRANSLATE_NOOP("TString", "Gateway"), // 155
    QT_TRANSLATE_NOOP("TString", "DNS IP"), // 156
    QT_TRANSLATE_NOOP("TString", "Watch"), // 157
    QT_TRANSLATE_NOOP("TString", "Web"), // 158
    QT_TRANSLATE_NOOP("TString", "Domain name"), // 159
    QT_TRANSLATE_NOOP("TString", "Password"), // 160
    QT_TRANSLATE_NOOP("TString", "Connected IP"), // 161
    QT_TRANSLATE_NOOP("TString", "User"), // 162
    QT_TRANSLATE_NOOP("TString", "To"), // 163
    QT_TRANSLATE_NOOP("TString", "From"), // 164
    QT_TRANSLATE_NOOP("TString", "Authentication"), // 165
    QT_TRANSLATE_NOOP("TString", "SSL"), // 166
    QT_TRANSLATE_NOOP("TString", "Account"), // 167
    QT_TRANSLATE_NOOP("TString", "MAC Address"), // 168
    QT_TRANSLATE_NOOP("TString", "Set"), // 169
    QT_TRANSLATE_NOOP("TString", "Timezone"), // 170
    QT_TRANSLATE_NOOP("TString", "Daylight Saving Time"), // 171
    QT_TRANSLATE_NOOP("TString", "Sync"), // 172
    QT_TRANSLATE_NOOP("TString", "Boot Message"), // 173
    QT_TRANSLATE_NOOP("TString", "Limit"), // 174
    QT_TRANSLATE_NOOP("TString", "Start"), // 175
    QT_TRANSLATE_NOOP("TString", "End"), // 176
    QT_TRANSLATE_NOOP("TString", "Upgrade"), // 177
    QT_TRANSLATE_NOOP("TString", "Export"), // 178
    QT_TRANSLATE_NOOP("TString", "Language"), // 179
    nullptr, // 180
    QT_TRANSLATE_NOOP("TString", "ID"), // 181
    QT_TRANSLATE_NOOP("TString", "Signal type"), // 182
    QT_TRANSLATE_NOOP("TString", "Sensitivity"), // 183
    QT_TRANSLATE_NOOP("TString", "Brightness"), // 184
    QT_TRANSLATE_NOOP("TString", "Contrast"), // 185
    QT_TRANSLATE_NOOP("TString", "Saturation"), // 186
    QT_TRANSLATE_NOOP("TString", "Hue"), // 187
    QT_TRANSLATE_NOOP("TString", "Sun"), // 188
    QT_TRANSLATE_NOOP("TString", "Mon"), // 189
    QT_TRANSLATE_NOOP("TString", "Tue"), // 190
    QT_TRANSLATE_NOOP("TString", "Wed"), // 191
    QT_TRANSLATE_NOOP("TString", "Thu"), // 192
    QT_TRANSLATE_NOOP("TString", "Fri"), // 193
    QT_TRANSLATE_NOOP("TString", "Sat"), // 194
    QT_TRANSLATE_NOOP("TString", "Holi"), // 195
    QT_TRANSLATE_NOOP("TString", "PreAlarm"), // 196
    QT_TRANSLATE_NOOP("TString", "Estimation"), // 197
    QT_TRANSLATE_NOOP("TString", "Please wait..."), // 198
    QT_TRANSLATE_NOOP("TString", "Local"), // 199
    QT_TRANSLATE_NOOP("TString", "Path"), // 200
    QT_TRANSLATE_NOOP("TString", "File Name"), // 201
    QT_TRANSLATE_NOOP("TString", "No USB Device"), // 202
    QT_TRANSLATE_NOOP("TString", "No HDD"), // 203
    QT_TRANSLATE_NOOP("TString", "Full"), // 204
    QT_TRANSLATE_NOOP("TString", "Clear"), // 205
    QT_TRANSLATE_NOOP("TString", "Pan Speed"), // 206
    QT_TRANSLATE_NOOP("TString", "Tilt Speed"), // 207
    QT_TRANSLATE_NOOP("TString", "Tour"), // 208
    QT_TRANSLATE_NOOP("TString", "Preset"), // 209
    QT_TRANSLATE_NOOP("TString", "Focus"), // 210
    QT_TRANSLATE_NOOP("TString", "IRIS"), // 211
    QT_TRANSLATE_NOOP("TString", "Failed"), // 212
    QT_TRANSLATE_NOOP("TString", "Warning"), // 213
    QT_TRANSLATE_NOOP("TString", "The password was not correctly confirmed"), // 214
    QT_TRANSLATE_NOOP("TString", "System Start"), // 215
    QT_TRANSLATE_NOOP("TString", "System Shutdown"), // 216
    QT_TRANSLATE_NOOP("TString", "System Upgrade"), // 217
    QT_TRANSLATE_NOOP("TString", "Abnormal Reset"), // 218
    QT_TRANSLATE_NOOP("TString", "Panic Recording Start"), // 219
    QT_TRANSLATE_NOOP("TString", "Panic Recording Stop"), // 220
    QT_TRANSLATE_NOOP("TString", "Log-In"), // 221
    QT_TRANSLATE_NOOP("TString", "Log-Out"), // 222
    QT_TRANSLATE_NOOP("TString", "Auto-Out"), // 223
    QT_TRANSLATE_NOOP("TString", "Setup Start"), // 224
    QT_TRANSLATE_NOOP("TString", "Setup Stop"), // 225
    QT_TRANSLATE_NOOP("TString", "Setup Changed"), // 226
    QT_TRANSLATE_NOOP("TString", "Search Start"), // 227
    QT_TRANSLATE_NOOP("TString", "Search Stop"), // 228
    QT_TRANSLATE_NOOP("TString", "Backup Start"), // 229
    QT_TRANSLATE_NOOP("TString", "Backup Stop"), // 230
    QT_TRANSLATE_NOOP("TString", "PTZ Start"), // 231
    QT_TRANSLATE_NOOP("TString", "PTZ Stop"), // 232
    QT_TRANSLATE_NOOP("TString", "Network Connect"), // 233
    QT_TRANSLATE_NOOP("TString", "Network Upgrade"), // 234
    QT_TRANSLATE_NOOP("TString", "Email Send"), // 235
    QT_TRANSLATE_NOOP("TString", "Network Cable Connected"), // 236
    QT_TRANSLATE_NOOP("TString", "Network Cable Disconnected"), // 237
    QT_TRANSLATE_NOOP("TString", "NTP Time Change"), // 238
    QT_TRANSLATE_NOOP("TString", "RTC Time Change"), // 239
    QT_TRANSLATE_NOOP("TString", "S.M.A.R.T Error"), // 240
    QT_TRANSLATE_NOOP("TString", "HDD Overheating"), // 241
    QT_TRANSLATE_NOOP("TString", "Same File Exist"), // 242
    QT_TRANSLATE_NOOP("TString", "Same Id Exist"), // 243
    QT_TRANSLATE_NOOP("TString", "Enter"), // 244
    QT_TRANSLATE_NOOP("TString", "Are You Sure"), // 245
    QT_TRANSLATE_NOOP("TString", "Save and Exit"), // 246
    QT_TRANSLATE_NOOP("TString", "No Data"), // 247
    QT_TRANSLATE_NOOP("TString", "No Space (More Than 50MB)"), // 248
    QT_TRANSLATE_NOOP("TString", "Time Changed"), // 249
    QT_TRANSLATE_NOOP("TString", "Run"), // 250
    QT_TRANSLATE_NOOP("TString", "Stop By User"), // 251
    QT_TRANSLATE_NOOP("TString", "Download"), // 252
    QT_TRANSLATE_NOOP("TString", "Updating"), // 253
    QT_TRANSLATE_NOOP("TString", "Maximum FPS is"), // 254
    QT_TRANSLATE_NOOP("TString", "Copy Files"), // 255
    QT_TRANSLATE_NOOP("TString", "Checking Checksum"), // 256
    QT_TRANSLATE_NOOP("TString", "Checksum Mismatch"), // 257
    QT_TRANSLATE_NOOP("TString", "Checksum Ok"), // 258
    QT_TRANSLATE_NOOP("TString", "Downloading"), // 259
    QT_TRANSLATE_NOOP("TString", "Uploading"), // 260
    QT_TRANSLATE_NOOP("TString", "Out Of Range"), // 261
    QT_TRANSLATE_NOOP("TString", "Overheating"), // 262
    QT_TRANSLATE_NOOP("TString", "Invalid Data"), // 263
    QT_TRANSLATE_NOOP("TString", "Current version"), // 264
    QT_TRANSLATE_NOOP("TString", "New version"), // 265
    QT_TRANSLATE_NOOP("TString", "Sequence dwell time"), // 266
    QT_TRANSLATE_NOOP("TString", "Format"), // 267
    QT_TRANSLATE_NOOP("TString", "Type old password"), // 268
    QT_TRANSLATE_NOOP("TString", "Type new password"), // 269
    QT_TRANSLATE_NOOP("TString", "Confirm password"), // 270
    QT_TRANSLATE_NOOP("TString", "Preset dwell time"), // 271
    QT_TRANSLATE_NOOP("TString", "Type password"), // 272
    QT_TRANSLATE_NOOP("TString", "Type name"), // 273
    QT_TRANSLATE_NOOP("TString", "Type DVR name"), // 274
    QT_TRANSLATE_NOOP("TString", "Type IP"), // 275
    QT_TRANSLATE_NOOP("TString", "Type Subnet mask"), // 276
    QT_TRANSLATE_NOOP("TString", "Type Gateway"), // 277
    QT_TRANSLATE_NOOP("TString", "Type DNS IP"), // 278
    QT_TRANSLATE_NOOP("TString", "Type ID"), // 279
    QT_TRANSLATE_NOOP("TString", "Type Domain"), // 280
    QT_TRANSLATE_NOOP("TString", "Type Server"), // 281
    QT_TRANSLATE_NOOP("TString", "Type Receiptor"), // 282
    QT_TRANSLATE_NOOP("TString", "Type Sender"), // 283
    QT_TRANSLATE_NOOP("TString", "Type Port"), // 284
    QT_TRANSLATE_NOOP("TString", "Type Account"), // 285
    QT_TRANSLATE_NOOP("TString", "Date Format"), // 286
    QT_TRANSLATE_NOOP("TString", "Time Format"), // 287
    QT_TRANSLATE_NOOP("TString", "Remote Setup"), // 288
    QT_TRANSLATE_NOOP("TString", "DVR Busy!!"), // 289
    QT_TRANSLATE_NOOP("TString", "Failed!! Invalid Setting!!"), // 290
    QT_TRANSLATE_NOOP("TString", "Export System Log File"), // 291
    QT_TRANSLATE_NOOP("TString", "Text Files (*.txt)"), // 292
    QT_TRANSLATE_NOOP("TString", "Import Configuration File"), // 293
    QT_TRANSLATE_NOOP("TString", "Failed!! Invalid Configuration File!!"), // 294
    QT_TRANSLATE_NOOP("TString", "Configuration Files (*.conf)"), // 295
    QT_TRANSLATE_NOOP("TString", "Export Configuration File"), // 296
    QT_TRANSLATE_NOOP("TString", "Open Firmware File"), // 297
    QT_TRANSLATE_NOOP("TString", "Firmware Files (*.fwr)"), // 298
    QT_TRANSLATE_NOOP("TString", "No firmware file"), // 299
    QT_TRANSLATE_NOOP("TString", "Firmware Upgrade"), // 300
    QT_TRANSLATE_NOOP("TString", "HDD Check"), // 301
    QT_TRANSLATE_NOOP("TString", "LogIn failed"), // 302
    QT_TRANSLATE_NOOP("TString", "USB Detected"), // 303
    QT_TRANSLATE_NOOP("TString", "USB Mount"), // 304
    QT_TRANSLATE_NOOP("TString", "Configuration Import"), // 305
    QT_TRANSLATE_NOOP("TString", "Default Configuration"), // 306
    QT_TRANSLATE_NOOP("TString", "Mount failed"), // 307
    QT_TRANSLATE_NOOP("TString", "No permission"), // 308
    QT_TRANSLATE_NOOP("TString", "Clear All"), // 309
    QT_TRANSLATE_NOOP("TString", "Search Option"), // 310
    QT_TRANSLATE_NOOP("TString", "Default Mode"), // 311
    QT_TRANSLATE_NOOP("TString", "Default Event"), // 312
    QT_TRANSLATE_NOOP("TString", "Default Channel"), // 313
    QT_TRANSLATE_NOOP("TString", "Default Interval"), // 314
    QT_TRANSLATE_NOOP("TString", "Search failed"), // 315
    QT_TRANSLATE_NOOP("TString", "DVR Name"), // 316
    QT_TRANSLATE_NOOP("TString", "Firmware version"), // 317
    QT_TRANSLATE_NOOP("TString", "Firmware File import"), // 318
    QT_TRANSLATE_NOOP("TString", "Configuration File import"), // 319
    QT_TRANSLATE_NOOP("TString", "Configuration File export"), // 320
    QT_TRANSLATE_NOOP("TString", "DDNS Type"), // 321
    QT_TRANSLATE_NOOP("TString", "DDNS Server"), // 322
    QT_TRANSLATE_NOOP("TString", "DDNS Password"), // 323
    QT_TRANSLATE_NOOP("TString", "DDNS Test"), // 324
    QT_TRANSLATE_NOOP("TString", "UPNP Test"), // 325
    QT_TRANSLATE_NOOP("TString", "VGA Resolution"), // 326
    QT_TRANSLATE_NOOP("TString", "NTP Server"), // 327
    QT_TRANSLATE_NOOP("TString", "NTP Check"), // 328
    QT_TRANSLATE_NOOP("TString", "SMTP Server"), // 329
    QT_TRANSLATE_NOOP("TString", "E-mail On"), // 330
    QT_TRANSLATE_NOOP("TString", "E-mail Test"), // 331
    QT_TRANSLATE_NOOP("TString", "Event Set"), // 332
    QT_TRANSLATE_NOOP("TString", "Rec Type"), // 333
    QT_TRANSLATE_NOOP("TString", "Audio Rec"), // 334
    QT_TRANSLATE_NOOP("TString", "Continuous Recording"), // 335
    QT_TRANSLATE_NOOP("TString", "Continue"), // 336
    QT_TRANSLATE_NOOP("TString", "Event Recording"), // 337
    QT_TRANSLATE_NOOP("TString", "Schedule On"), // 338
    QT_TRANSLATE_NOOP("TString", "Holiday On"), // 339
    QT_TRANSLATE_NOOP("TString", "S.M.A.R.T. On"), // 340
    QT_TRANSLATE_NOOP("TString", "Check Day"), // 341
    QT_TRANSLATE_NOOP("TString", "Check Time"), // 342
    QT_TRANSLATE_NOOP("TString", "Watch User"), // 343
    QT_TRANSLATE_NOOP("TString", "Search User"), // 344
    QT_TRANSLATE_NOOP("TString", "Setup User"), // 345
    QT_TRANSLATE_NOOP("TString", "Auto Deletion"), // 346
    QT_TRANSLATE_NOOP("TString", "SystemLog File export"), // 347
    QT_TRANSLATE_NOOP("TString", "Camera Setup"), // 348
    QT_TRANSLATE_NOOP("TString", "NTP Sync"), // 349
    QT_TRANSLATE_NOOP("TString", "SystemLog export"), // 350
    QT_TRANSLATE_NOOP("TString", "Configuration export"), // 351
    QT_TRANSLATE_NOOP("TString", "DB Rebuild"), // 352
    QT_TRANSLATE_NOOP("TString", "DB Check"), // 353
    QT_TRANSLATE_NOOP("TString", "Now you may unplug the power safely"), // 354
    QT_TRANSLATE_NOOP("TString", "to turn the unit off"), // 355
    QT_TRANSLATE_NOOP("TString", "Device is using, cannot Backup"), // 356
    QT_TRANSLATE_NOOP("TString", "Private Zone"), // 357
    QT_TRANSLATE_NOOP("TString", "PIP Show"), // 358
    QT_TRANSLATE_NOOP("TString", "Make ISO Image"), // 359
    QT_TRANSLATE_NOOP("TString", "Make ISO Image Failed"), // 360
    QT_TRANSLATE_NOOP("TString", "Burning"), // 361
    QT_TRANSLATE_NOOP("TString", "Burning Success"), // 362
    QT_TRANSLATE_NOOP("TString", "Burning Failed"), // 363
    QT_TRANSLATE_NOOP("TString", "Fixating"), // 364
    QT_TRANSLATE_NOOP("TString", "Sender"), // 365
    QT_TRANSLATE_NOOP("TString", "Receiptor"), // 366
    QT_TRANSLATE_NOOP("TString", "Streaming"), // 367
    QT_TRANSLATE_NOOP("TString", "Disk Mirroring"), // 368
    QT_TRANSLATE_NOOP("TString", "Not enough HDD space"), // 369
    QT_TRANSLATE_NOOP("TString", "Port Forwarding"), // 370
    QT_TRANSLATE_NOOP("TString", "Need to format, continue"), // 371
    QT_TRANSLATE_NOOP("TString", "Sensor Type"), // 372
    QT_TRANSLATE_NOOP("TString", "Auto hide"), // 373
    QT_TRANSLATE_NOOP("TString", "Show always"), // 374
    QT_TRANSLATE_NOOP("TString", "Hide always"), // 375
    QT_TRANSLATE_NOOP("TString", "Time is overlapped"), // 376
    QT_TRANSLATE_NOOP("TString", "The latest data will be loaded, continue"), // 377
    QT_TRANSLATE_NOOP("TString", "Alarm"), // 378
    QT_TRANSLATE_NOOP("TString", "Add Image"), // 379
    QT_TRANSLATE_NOOP("TString", "Mode"), // 380
    QT_TRANSLATE_NOOP("TString", "Switching"), // 381
    QT_TRANSLATE_NOOP("TString", "1 Screen"), // 382
    QT_TRANSLATE_NOOP("TString", "4 Screen"), // 383
    QT_TRANSLATE_NOOP("TString", "9 Screen"), // 384
    QT_TRANSLATE_NOOP("TString", "16 Screen"), // 385
    QT_TRANSLATE_NOOP("TString", "20 Screen"), // 386
    QT_TRANSLATE_NOOP("TString", "25 Screen"), // 387
    QT_TRANSLATE_NOOP("TString", "32 Screen"), // 388
    QT_TRANSLATE_NOOP("TString", "Bandwidth"), // 389
    QT_TRANSLATE_NOOP("TString", "Full Screen 4:3 Ratio"), // 390
    QT_TRANSLATE_NOOP("TString", "uPNP Test"), // 391
    QT_TRANSLATE_NOOP("TString", "DVR"), // 392
    QT_TRANSLATE_NOOP("TString", "eSATA"), // 393
    QT_TRANSLATE_NOOP("TString", "eSATA1"), // 394
    QT_TRANSLATE_NOOP("TString", "eSATA2"), // 395
    QT_TRANSLATE_NOOP("TString", "POS"), // 396
    QT_TRANSLATE_NOOP("TString", "Thumbnail"), // 397
    QT_TRANSLATE_NOOP("TString", "Panorama"), // 398
    QT_TRANSLATE_NOOP("TString", "Mode"), // 399
    QT_TRANSLATE_NOOP("TString", "Filter"), // 400
    QT_TRANSLATE_NOOP("TString", "Channel"), // 401
    QT_TRANSLATE_NOOP("TString", "Interval"), // 402
    QT_TRANSLATE_NOOP("TString", "Start Word"), // 403
    QT_TRANSLATE_NOOP("TString", "End Word"), // 404
    QT_TRANSLATE_NOOP("TString", "Ignore Word"), // 405
    QT_TRANSLATE_NOOP("TString", "Number of add line"), // 406
    QT_TRANSLATE_NOOP("TString", "Text Overlaying Duration"), // 407
    QT_TRANSLATE_NOOP("TString", "Overlay Position"), // 408
    QT_TRANSLATE_NOOP("TString", "Upper Left"), // 409
    QT_TRANSLATE_NOOP("TString", "Bottom Left"), // 410
    QT_TRANSLATE_NOOP("TString", "Upper Right"), // 411
    QT_TRANSLATE_NOOP("TString", "Bottom Right"), // 412
    QT_TRANSLATE_NOOP("TString", "Spot Popup"), // 413
    QT_TRANSLATE_NOOP("TString", "HD Spot Popup"), // 414
    QT_TRANSLATE_NOOP("TString", "Audio Input"), // 415
    QT_TRANSLATE_NOOP("TString", "Show Pos"), // 416
    QT_TRANSLATE_NOOP("TString", "Estimated Recording Days"), // 417
    QT_TRANSLATE_NOOP("TString", "Percent"), // 418
    QT_TRANSLATE_NOOP("TString", "Oldest Date"), // 419
    QT_TRANSLATE_NOOP("TString", "Display HDD Usage"), // 420
    QT_TRANSLATE_NOOP("TString", "Serial"), // 421
    QT_TRANSLATE_NOOP("TString", "Key Buzzer"), // 422
    QT_TRANSLATE_NOOP("TString", "CVBS"), // 423
    QT_TRANSLATE_NOOP("TString", "Use Record Stream"), // 424
    QT_TRANSLATE_NOOP("TString", "Alarm Check HDD"), // 425
    QT_TRANSLATE_NOOP("TString", "DNS Auto"), // 426
    QT_TRANSLATE_NOOP("TString", "Detected"), // 427
    QT_TRANSLATE_NOOP("TString", "Snapshot"), // 428
    QT_TRANSLATE_NOOP("TString", "Freeze"), // 429
    QT_TRANSLATE_NOOP("TString", "Full Screen"), // 430
    QT_TRANSLATE_NOOP("TString", "All Channels"), // 431
    QT_TRANSLATE_NOOP("TString", "Visible Channels"), // 432
    QT_TRANSLATE_NOOP("TString", "Error/Test"), // 433
    QT_TRANSLATE_NOOP("TString", "Reallocation(Sector)"), // 434
    QT_TRANSLATE_NOOP("TString", "Used(Day)"), // 435
    QT_TRANSLATE_NOOP("TString", "S.M.A.R.T Status"), // 436
    QT_TRANSLATE_NOOP("TString", "4:3 Display"), // 437
    QT_TRANSLATE_NOOP("TString", "Current Day"), // 438
    QT_TRANSLATE_NOOP("TString", "All Day"), // 439
    QT_TRANSLATE_NOOP("TString", "Date Overlap"), // 440
    QT_TRANSLATE_NOOP("TString", "Record Thread Error"), // 441
    QT_TRANSLATE_NOOP("TString", "HDD Error"), // 442
    QT_TRANSLATE_NOOP("TString", "XFS Error"), // 443
    QT_TRANSLATE_NOOP("TString", "HDD Write Error"), // 444
    QT_TRANSLATE_NOOP("TString", "HDD Write Ok"), // 445
    QT_TRANSLATE_NOOP("TString", "DB HDD Good"), // 446
    QT_TRANSLATE_NOOP("TString", "DB HDD Bad"), // 447
    QT_TRANSLATE_NOOP("TString", "Record Data Error"), // 448
    QT_TRANSLATE_NOOP("TString", "Record Data Ok"), // 449
    QT_TRANSLATE_NOOP("TString", "Record Buf Error"), // 450
    QT_TRANSLATE_NOOP("TString", "Record Buf Ok"), // 451
    QT_TRANSLATE_NOOP("TString", "Network Data Error"), // 452
    QT_TRANSLATE_NOOP("TString", "Network Data Ok"), // 453
    QT_TRANSLATE_NOOP("TString", "Chip Timeout"), // 454
    QT_TRANSLATE_NOOP("TString", "Channel index"), // 455
    QT_TRANSLATE_NOOP("TString", "Buzzer Off"), // 456
    QT_TRANSLATE_NOOP("TString", "Alarm Off"), // 457
    QT_TRANSLATE_NOOP("TString", "Alarm Control"), // 458
    QT_TRANSLATE_NOOP("TString", "Turn On"), // 459
    QT_TRANSLATE_NOOP("TString", "Turn Off"), // 460
    QT_TRANSLATE_NOOP("TString", "Skip VideoLoss"), // 461
    QT_TRANSLATE_NOOP("TString", "Video Loss"), // 462
    QT_TRANSLATE_NOOP("TString", "Video In"), // 463
    QT_TRANSLATE_NOOP("TString", "Video Disable"), // 464
    QT_TRANSLATE_NOOP("TString", "Video Enable"), // 465
    QT_TRANSLATE_NOOP("TString", "Record will stop"), // 466
    QT_TRANSLATE_NOOP("TString", "Failed! Timeout!"), // 467
    QT_TRANSLATE_NOOP("TString", "Timestamp"), // 468
    QT_TRANSLATE_NOOP("TString", "Fingerprint"), // 469
    QT_TRANSLATE_NOOP("TString", "Backup Busy"), // 470
    QT_TRANSLATE_NOOP("TString", "TOLVA"), // 471
    QT_TRANSLATE_NOOP("TString", "UART"), // 472
    QT_TRANSLATE_NOOP("TString", "Event Log"), // 473
    QT_TRANSLATE_NOOP("TString", "Server"), // 474
    QT_TRANSLATE_NOOP("TString", "Protocol"), // 475
    QT_TRANSLATE_NOOP("TString", "Inactivity Sec"), // 476
    QT_TRANSLATE_NOOP("TString", "Data Packing Time"), // 477
    QT_TRANSLATE_NOOP("TString", "Data Packing Size"), // 478
    QT_TRANSLATE_NOOP("TString", "Safe to remove backup device"), // 479
    QT_TRANSLATE_NOOP("TString", "Network Event Notification"), // 480
    QT_TRANSLATE_NOOP("TString", "PELV"), // 481
    QT_TRANSLATE_NOOP("TString", "Security Guard Server"), // 482
    QT_TRANSLATE_NOOP("TString", "Image Server"), // 483
    QT_TRANSLATE_NOOP("TString", "Security Guard Number"), // 484
    QT_TRANSLATE_NOOP("TString", "Password Number"), // 485
    QT_TRANSLATE_NOOP("TString", "Security Guard Zone"), // 486
    QT_TRANSLATE_NOOP("TString", "Security Guard Control"), // 487
    QT_TRANSLATE_NOOP("TString", "Card Reader"), // 488
    QT_TRANSLATE_NOOP("TString", "Signal Server"), // 489
    QT_TRANSLATE_NOOP("TString", "Customer Number"), // 490
    QT_TRANSLATE_NOOP("TString", "Machine Number"), // 491
    QT_TRANSLATE_NOOP("TString", "Reader"), // 492
    QT_TRANSLATE_NOOP("TString", "Card"), // 493
    QT_TRANSLATE_NOOP("TString", "Number"), // 494
    QT_TRANSLATE_NOOP("TString", "Card Number"), // 495
    QT_TRANSLATE_NOOP("TString", "Check"), // 496
    QT_TRANSLATE_NOOP("TString", "Registration"), // 497
    QT_TRANSLATE_NOOP("TString", "Door Mode Select"), // 498
    QT_TRANSLATE_NOOP("TString", "In Delay"), // 499
    QT_TRANSLATE_NOOP("TString", "Out Delay"), // 500
    QT_TRANSLATE_NOOP("TString", "Door Close Time"), // 501
    QT_TRANSLATE_NOOP("TString", "Door State"), // 502
    QT_TRANSLATE_NOOP("TString", "Siren Time"), // 503
    QT_TRANSLATE_NOOP("TString", "Line Report Time"), // 504
    QT_TRANSLATE_NOOP("TString", "Retry Communication Count"), // 505
    QT_TRANSLATE_NOOP("TString", "Door Ment"), // 506
    QT_TRANSLATE_NOOP("TString", "Key Pad Select"), // 507
    QT_TRANSLATE_NOOP("TString", "Master Number"), // 508
    QT_TRANSLATE_NOOP("TString", "Patrol Number"), // 509
    QT_TRANSLATE_NOOP("TString", "Patrol"), // 510
    QT_TRANSLATE_NOOP("TString", "Use"), // 511
    QT_TRANSLATE_NOOP("TString", "Delay"), // 512
    QT_TRANSLATE_NOOP("TString", "Restore"), // 513
    QT_TRANSLATE_NOOP("TString", "Alarm Bell"), // 514
    QT_TRANSLATE_NOOP("TString", "Comment"), // 515
    QT_TRANSLATE_NOOP("TString", "Partial Guard Clear"), // 516
    QT_TRANSLATE_NOOP("TString", "User Input"), // 517
    QT_TRANSLATE_NOOP("TString", "Close"), // 518
    QT_TRANSLATE_NOOP("TString", "Open"), // 519
    QT_TRANSLATE_NOOP("TString", "Event Log Export"), // 520
    QT_TRANSLATE_NOOP("TString", "Pelv Motion"), // 521
    QT_TRANSLATE_NOOP("TString", "Web Code"), // 522
    QT_TRANSLATE_NOOP("TString", "Panic Record"), // 523
    QT_TRANSLATE_NOOP("TString", "Schedule Record"), // 524
    QT_TRANSLATE_NOOP("TString", "PTZ Control"), // 525
    QT_TRANSLATE_NOOP("TString", "Split Mode"), // 526
    QT_TRANSLATE_NOOP("TString", "Split Resolution"), // 527
    QT_TRANSLATE_NOOP("TString", "Split Quality"), // 528
    QT_TRANSLATE_NOOP("TString", "Split Speed"), // 529
    QT_TRANSLATE_NOOP("TString", "Popup Resolution"), // 530
    QT_TRANSLATE_NOOP("TString", "Popup Quality"), // 531
    QT_TRANSLATE_NOOP("TString", "Popup Speed"), // 532
    QT_TRANSLATE_NOOP("TString", "Used Port"), // 533
    QT_TRANSLATE_NOOP("TString", "Web Server Port"), // 534
    QT_TRANSLATE_NOOP("TString", "DDNS Address"), // 535
    QT_TRANSLATE_NOOP("TString", "Playback Screen"), // 536
    QT_TRANSLATE_NOOP("TString", "Not Use"), // 537
    QT_TRANSLATE_NOOP("TString", "Motion + Sensor"), // 538
    QT_TRANSLATE_NOOP("TString", "DISK FULL"), // 539
    QT_TRANSLATE_NOOP("TString", "OVERWRITE"), // 540
    QT_TRANSLATE_NOOP("TString", "Information"), // 541
    QT_TRANSLATE_NOOP("TString", "Time/Date"), // 542
    QT_TRANSLATE_NOOP("TString", "Password "), // 543
    QT_TRANSLATE_NOOP("TString", "Hard Disk"), // 544
    QT_TRANSLATE_NOOP("TString", "Default Setup"), // 545
    QT_TRANSLATE_NOOP("TString", "System Management"), // 546
    QT_TRANSLATE_NOOP("TString", "Button Setup"), // 547
    QT_TRANSLATE_NOOP("TString", "Serial Port Setup"), // 548
    QT_TRANSLATE_NOOP("TString", "Auto Sequence"), // 549
    QT_TRANSLATE_NOOP("TString", "Spot Out"), // 550
    QT_TRANSLATE_NOOP("TString", "TV Adjustment"), // 551
    QT_TRANSLATE_NOOP("TString", "IP Address"), // 552
    QT_TRANSLATE_NOOP("TString", "Notification"), // 553
    QT_TRANSLATE_NOOP("TString", "Network Codec Setup"), // 554
    QT_TRANSLATE_NOOP("TString", "Camera Title"), // 555
    QT_TRANSLATE_NOOP("TString", "PTZ Setting"), // 556
    QT_TRANSLATE_NOOP("TString", "Privacy"), // 557
    QT_TRANSLATE_NOOP("TString", "Record Setting"), // 558
    QT_TRANSLATE_NOOP("TString", "Weekly Schedule"), // 559
    QT_TRANSLATE_NOOP("TString", "Holiday Record"), // 560
    QT_TRANSLATE_NOOP("TString", "Motion Detection "), // 561
    QT_TRANSLATE_NOOP("TString", "Event Action"), // 562
    QT_TRANSLATE_NOOP("TString", "Version"), // 563
    QT_TRANSLATE_NOOP("TString", "ID "), // 564
    QT_TRANSLATE_NOOP("TString", "Factory Setup"), // 565
    QT_TRANSLATE_NOOP("TString", "F/W Upgrade"), // 566
    QT_TRANSLATE_NOOP("TString", "Configuration BACKUP"), // 567
    QT_TRANSLATE_NOOP("TString", "Configuration LOAD"), // 568
    QT_TRANSLATE_NOOP("TString", "Auto Key Lock"), // 569
    QT_TRANSLATE_NOOP("TString", "Key Beep"), // 570
    QT_TRANSLATE_NOOP("TString", "Status Bar"), // 571
    QT_TRANSLATE_NOOP("TString", "DNS Address"), // 572
    QT_TRANSLATE_NOOP("TString", "Use Port"), // 573
    QT_TRANSLATE_NOOP("TString", "Web Port"), // 574
    QT_TRANSLATE_NOOP("TString", "Sensor Input"), // 575
    QT_TRANSLATE_NOOP("TString", "Input Type"), // 576
    QT_TRANSLATE_NOOP("TString", "Motion "), // 577
    QT_TRANSLATE_NOOP("TString", "Popup Channel"), // 578
    QT_TRANSLATE_NOOP("TString", "Popup Duration"), // 579
    QT_TRANSLATE_NOOP("TString", "Relay Out"), // 580
    QT_TRANSLATE_NOOP("TString", "Relay Duration"), // 581
    QT_TRANSLATE_NOOP("TString", "Internal Buzzer"), // 582
    QT_TRANSLATE_NOOP("TString", "Enter Remocon ID"), // 583
    QT_TRANSLATE_NOOP("TString", "Push Server"), // 584
};

// The array takes its length from its rows, so a row added without an id, or an id without a row,
// stops the build here. Only the count is checked: two swapped rows still compile and show the
// wrong texts, so a new text must go in at the position of its id. An id with no text keeps its
// place with a nullptr, as 180 does, because removing the row would shift every later id.
static_assert(sizeof(s_sources) / sizeof(s_sources[0]) == STR_ID_COUNT,
              "one source text slot per id");

// Ties a translation resource to the language name that callers use. The name does more than label
// the language: languageSlot() and fontFamily() compare against it, so it has to be unique among
// the rows.
struct LangEntry {
    const char *catalogue;
    const char *name;
};

// The row number is the slot number shared with m_langNames and m_translators, and the constructor
// compares it with LANG_ENG and LANG_KOR. Rows therefore have to stay in the order of the LANG_
// ids: moving the Korean row without its id would make a restricted oem offer some other language
// instead. Because the size is given as LANG_COUNT, a missing row would not stop the build but
// leave null pointers in the last entry. Renaming Japanese, Chinese, Taiwanese or Korean also
// requires the same change in fontFamily().
const LangEntry s_languages[LANG_COUNT] = {
    {":/lang_chn.qm", "Chinese"},
    {":/lang_cze.qm", "Czech"},
    {":/lang_deu.qm", "Deutsch"},
    {":/lang_eng.qm", "English"},
    {":/lang_fin.qm", "Finland"},
    {":/lang_fra.qm", "French"},
    {":/lang_heb.qm", "Hebrew"},
    {":/lang_hun.qm", "Hungarian"},
    {":/lang_ita.qm", "Italian"},
    {":/lang_jpn.qm", "Japanese"},
    {":/lang_kor.qm", "Korean"},
    {":/lang_nor.qm", "Norwegian"},
    {":/lang_per.qm", "Persian"},
    {":/lang_pol.qm", "Polish"},
    {":/lang_prt.qm", "Portuguese"},
    {":/lang_rus.qm", "Russian"},
    {":/lang_svk.qm", "Slovakia"},
    {":/lang_esp.qm", "Spanish"},
    {":/lang_swe.qm", "Swedish"},
    {":/lang_tha.qm", "Thai"},
    {":/lang_tpe.qm", "Taiwanese"},
    {":/lang_tur.qm", "Turkish"},
    {":/lang_vnm.qm", "Vietnamese"},
};

// One of the two oem values for which the constructor offers only English and Korean. It has no
// font size of its own and takes the default in fontPointSize().
const int kOemDum = 2;
// Restricts the languages like kOemDum and also selects larger fonts, whose size depends on the
// display resolution callback.
const int kOemOsra = 4;
// Affects only the font size; all languages are offered.
const int kOemGorl = 9;


// Lets font sizes follow the output resolution like the rest of the skin. While g_res is still
// null the design value is returned unscaled, so a language can be set before the resources exist;
// the font then keeps that size until setLanguage() runs again.
int scaled(int n)
{
    return g_res ? g_res->scaled(n) : n;
}

// Picks a font family by language name instead of by slot, so it also gives an answer for a name
// that has no slot. The comparisons are exact and case-sensitive and must match the spelling in
// s_languages.
const char *fontFamily(const QString &name)
{
    if (name == QLatin1String("Japanese"))
        return TFonts::Japanese;
    // Two separate catalogues, two separate names, but one shared family.
    if (name == QLatin1String("Chinese") || name == QLatin1String("Taiwanese"))
        return TFonts::Chinese;
    if (name == QLatin1String("Korean"))
        return TFonts::Korean;
    // The fallback for the other names, which includes Thai, Hebrew and Persian as well as an
    // empty or unknown name. A language that needs a family of its own needs a test above this
    // line.
    return TFonts::Latin;
}

} // namespace

// The catalogues are a resource of the static library that no code refers
// to by symbol, so it has to be registered by name.
static void registerCatalogues()
{
    // Q_INIT_RESOURCE may not be used inside a namespace, which is why this function is static at
    // file level and stands after the unnamed namespace instead of in it. The argument has to
    // match the base name of the resource collection.
    Q_INIT_RESOURCE(lang);
}

// Does all the loading up front, so a later language change only swaps translators that are
// already in memory. No translator is installed and no font is set here: until the first
// setLanguage() call, texts come out as their English sources unless something else has installed
// a translator.
TString::TString()
{
    // Has to come before the load calls in the loop, because the ":/" paths can only be opened
    // once the resource is registered. Without it the loads would fail, and the only sign would be
    // untranslated texts.
    registerCatalogues();
    // Being in the constructor, this is done before setLanguage() can build a font from one of the
    // TFonts families.
    TFonts::substituteFamilies();

    // Catalogue names are taken as they stand: no search delimiters, no
    // suffix.  A catalogue that fails to load translates nothing.
    const QString none(QLatin1String(""));
    // Read once, so the set of offered languages is fixed for the life of the object. The oem
    // therefore has to be known before the object is created; a later change would still alter
    // fontPointSize(), which reads it on each call, but not the languages.
    const int oem = TDefault::currentOem();
    for (int i = 0; i < LANG_COUNT; ++i) {
        // True for every slot unless the oem is one of the two restricted ones, where only the
        // English and Korean slots pass. With oem 2, French is skipped and Korean is kept; with
        // oem 9, both are kept.
        const bool offered = (oem != kOemDum && oem != kOemOsra) || i == LANG_ENG || i == LANG_KOR;
        if (!offered)
            continue;
        // A filled name is what marks a slot as offered. Skipped slots keep an empty name and an
        // unloaded translator, and languageList() leaves them out; they are not closed up, so the
        // slot numbers still match the LANG_ ids.
        m_langNames[i] = QLatin1String(s_languages[i].name);
        // The result of load() is not looked at and the name is already stored, so a language
        // stays in the list and can be chosen even if its catalogue could not be read. Its texts
        // then appear in English, but the font for its name is still applied.
        m_translators[i].load(QLatin1String(s_languages[i].catalogue), none, none, none);
    }
}

// The object does not remember which language is active, so the caller has to pass the name that
// was set last as oldName. If that name is wrong, the earlier translator stays installed, and its
// texts can show through wherever the new catalogue has no entry. For the first call, a name that
// is not offered is suitable as oldName, since nothing is removed then.
void TString::setLanguage(const QString &newName, const QString &oldName)
{
    // A name that is unknown or not offered by this oem gives -1. No translator is installed for
    // it, which leaves the English sources in use once the old translator is gone.
    const int newSlot = languageSlot(newName);
    const int oldSlot = languageSlot(oldName);
    // Removal has to come before installation. When both names are the same, the translator is
    // taken out and put back; in the reverse order it would be removed right after being
    // installed, and the texts would fall back to English. Removing a translator that is not
    // installed does nothing.
    if (oldSlot >= 0)
        QCoreApplication::removeTranslator(&m_translators[oldSlot]);
    // Qt keeps the pointer and does not copy the translator, so the object in m_translators has to
    // stay alive and in place while it is installed. Installing also makes Qt send a
    // LanguageChange event, which widgets can use to fetch their texts again.
    if (newSlot >= 0)
        QCoreApplication::installTranslator(&m_translators[newSlot]);

    // A default-constructed QFont starts as the current application font, which after the first
    // call is the one set here last time. Attributes that are not assigned below, such as italic,
    // therefore carry over from one language change to the next.
    QFont font;
    // Uses the name and not the slot, so the font changes even when no translator was found for
    // newName.
    font.setFamily(QLatin1String(fontFamily(newName)));
    // Computed again on every call, so calling setLanguage() again is also the way to pick up a
    // new scale factor or display resolution.
    font.setPointSize(fontPointSize());
    font.setWeight(75);
    // An absolute spacing of 0 adds no pixels between letters and cancels any spacing the
    // inherited font may carry.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
    // Widens the gap between words by one pixel. The value does not pass through scaled(), so it
    // stays one pixel at every output resolution.
    font.setWordSpacing(1.0);
    // Only a hint for Qt's font matching; a family that is found by name keeps its own pitch.
    font.setFixedPitch(true);
    // Changes the default for the whole application, so widgets follow it unless they have a font
    // of their own. It comes last because QFont is passed by value: changes made to the local
    // object after this call would have no effect.
    QApplication::setFont(font);
}

// Chooses a design size by oem and puts it through the scale factor, with the fraction dropped. At
// a scale of 1.5 the default 12 becomes 18, and 14 becomes 21.
int TString::fontPointSize() const
{
    switch (TDefault::currentOem()) {
    case kOemOsra:
        // The callback is tested first, so an unset one is never called and counts as any
        // resolution other than 1, which gives 18. The choice between 23 and 18 is made before
        // scaling: at a scale of 1.5 they become 34 and 27.
        return scaled(m_displayRes && m_displayRes() == 1 ? 23 : 18);
    case kOemGorl:
        return scaled(14);
    default:
        return scaled(12);
    }
}

// Finds the index into m_translators for a language name. This is not the position that
// indexOfLanguage() returns: on an oem that offers only English and Korean, Korean is in slot 10
// but at position 1 of the list. Use the slot for the arrays and the position for anything that
// shows the list.
int TString::languageSlot(const QString &name) const
{
    for (int i = 0; i < LANG_COUNT; ++i) {
        // Exact, case-sensitive comparison. Slots that are not offered hold an empty name, so a
        // language withheld by the oem is not found here even though s_languages has a row for it.
        if (m_langNames[i] == name)
            return i;
    }
    // Callers have to test for this value before using the result as an index, as setLanguage()
    // does for both of its names.
    return -1;
}

// Position of a name among the offered languages only, or -1 if it is not offered. It is the
// reverse of languageAt(), and the two agree because both go through languageList(). The positions
// depend on the oem, so a stored number can mean a different language on another oem, while the
// name stays valid.
int TString::indexOfLanguage(const QString &name) const
{
    return languageList().indexOf(name);
}

QString TString::languageAt(int pos) const
{
    // value() checks the range, so a negative or too large position gives an empty string instead
    // of an invalid access. The -1 from indexOfLanguage() can therefore be passed in directly.
    // at() or operator[] would not allow this.
    return languageList().value(pos);
}

// Builds a new list on each call, in slot order with the unused slots dropped. A restricted oem
// gets English at 0 and Korean at 1; otherwise nothing is dropped and positions equal slots.
// Changing which slots are left out changes the positions used by indexOfLanguage() and
// languageAt().
QStringList TString::languageList() const
{
    QStringList list;
    for (const QString &name : m_langNames) {
        // The empty name set apart by the constructor is the only sign that a slot is not offered,
        // so every entry in s_languages needs a non-empty name to appear here.
        if (!name.isEmpty())
            list << name;
    }
    return list;
}

// Gives the text in the language that is active now. A string fetched earlier does not change when
// the language does, so text already on screen has to be requested again after setLanguage().
QString TString::textById(unsigned id)
{
    // The range test comes first so that an id past the end never reads the array. As id is
    // unsigned, a negative number passed by a caller turns into a very large one and is caught by
    // the same test. The second test covers the empty slot 180, so a null pointer never reaches
    // tr(). Both cases return an empty string, which a caller cannot tell apart.
    if (id >= STR_ID_COUNT || !s_sources[id])
        return QString();
    // The source text itself is the lookup key, and tr() returns it unchanged when no installed
    // catalogue has it. Editing an English text in s_sources therefore detaches it from its
    // translations until the catalogues are updated too. Even the trailing blanks count:
    // "Password" at 160 and "Password " at 543 are different keys and can have different
    // translations.
    return tr(s_sources[id]);
}

// For callers that need a plain C string. The result points into a buffer owned by this function,
// so it must not be freed, and it is valid only until the next call on the same thread. Two calls
// within one printf would print the same text twice; copy the first result before asking for the
// second.
const char *TString::textUtf8ById(unsigned id)
{
    // One buffer per thread, so calls on different threads do not overwrite each other. A pointer
    // handed to another thread still becomes invalid when the thread that made the call ends.
    static thread_local char buf[256];
    // sizeof gives the full 256 bytes only because buf is an array here; if it were changed to a
    // pointer, this would pass the size of the pointer. The limit counts UTF-8 bytes, not
    // characters, and a Korean or Japanese character usually takes three, so such texts fill the
    // buffer with about 85 characters.
    toUtf8Buf(buf, textById(id), sizeof(buf));
    return buf;
}
