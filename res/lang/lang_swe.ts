<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>TString</name>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildskärm</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>HD Spot</source>
        <translation>HD-spot</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Delad bild</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopia</translation>
    </message>
    <message>
        <source>Instant Replay</source>
        <translation>Direktuppspelning</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvens</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systemlogg</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>To Live</source>
        <translation>Till live</translation>
    </message>
    <message>
        <source>De-Interlace</source>
        <translation>Avflätning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Ström av</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Händelse</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Gå till</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>YYYY/MM/DD</source>
        <translation>ÅÅÅÅ/MM/DD</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/ÅÅÅÅ</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/ÅÅÅÅ</translation>
    </message>
    <message>
        <source>12 HR(AM/PM)</source>
        <translation>12 T(FM/EM)</translation>
    </message>
    <message>
        <source>24 HR</source>
        <translation>24 T</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Timme</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>På/Av</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Helgdag</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relä</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Analog Color</source>
        <translation>Analog färg</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Event In</source>
        <translation>Händelseingång</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Rörelsedetektering</translation>
    </message>
    <message>
        <source>Alarm out</source>
        <translation>Larmutgång</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Styrenhet</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Tid</translation>
    </message>
    <message>
        <source>User Authority</source>
        <translation>Användarbehörighet</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Behörighet</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Systemlogg</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ti</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>To</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Rörelse</translation>
    </message>
    <message>
        <source>VideoLoss</source>
        <translation>Videoförlust</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>HDD Overwrite</source>
        <translation>Skriv över HDD</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatera</translation>
    </message>
    <message>
        <source>Not Format</source>
        <translation>Ej formaterad</translation>
    </message>
    <message>
        <source>Auto Format</source>
        <translation>Autoformatering</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>exe</source>
        <translation>exe</translation>
    </message>
    <message>
        <source>avi</source>
        <translation>avi</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Alpha Blending</source>
        <translation>Transparens</translation>
    </message>
    <message>
        <source>Information Bar</source>
        <translation>Informationsfält</translation>
    </message>
    <message>
        <source>Conti</source>
        <translation>Kont.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>High Resolution</source>
        <translation>Hög upplösning</translation>
    </message>
    <message>
        <source>Low Resolution</source>
        <translation>Låg upplösning</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>C/E</source>
        <translation>K/H</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Verkställ alla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Radera alla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Covert</source>
        <translation>Dold</translation>
    </message>
    <message>
        <source>Audio Out</source>
        <translation>Ljudutgång</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Känslighet</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>Alla på</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>Alla av</translation>
    </message>
    <message>
        <source>Sensor In</source>
        <translation>Sensoringång</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varaktighet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Drivrutin</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudhastighet</translation>
    </message>
    <message>
        <source>Remote Controller ID</source>
        <translation>Fjärrkontroll-ID</translation>
    </message>
    <message>
        <source>System Keyboard</source>
        <translation>Systemtangentbord</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Nätmask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS IP</source>
        <translation>DNS-IP</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Bevakning</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Webb</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Domännamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Connected IP</source>
        <translation>Ansluten IP</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ställ in</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Tidszon</translation>
    </message>
    <message>
        <source>Daylight Saving Time</source>
        <translation>Sommartid</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synk</translation>
    </message>
    <message>
        <source>Boot Message</source>
        <translation>Startmeddelande</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Gräns</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradering</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Signal type</source>
        <translation>Signaltyp</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nyans</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sön</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mån</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tis</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Lör</translation>
    </message>
    <message>
        <source>Holi</source>
        <translation>Helg</translation>
    </message>
    <message>
        <source>PreAlarm</source>
        <translation>Förlarm</translation>
    </message>
    <message>
        <source>Estimation</source>
        <translation>Uppskattning</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vänta...</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>No USB Device</source>
        <translation>Ingen USB-enhet</translation>
    </message>
    <message>
        <source>No HDD</source>
        <translation>Ingen HDD</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Pan Speed</source>
        <translation>Panoreringshast.</translation>
    </message>
    <message>
        <source>Tilt Speed</source>
        <translation>Lutningshast.</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Förval</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>IRIS</source>
        <translation>IRIS</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The password was not correctly confirmed</source>
        <translation>Lösenordet bekräftades inte korrekt</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>Systemstart</translation>
    </message>
    <message>
        <source>System Shutdown</source>
        <translation>Systemavstängning</translation>
    </message>
    <message>
        <source>System Upgrade</source>
        <translation>Systemuppgradering</translation>
    </message>
    <message>
        <source>Abnormal Reset</source>
        <translation>Onormal omstart</translation>
    </message>
    <message>
        <source>Panic Recording Start</source>
        <translation>Panikinspelning start</translation>
    </message>
    <message>
        <source>Panic Recording Stop</source>
        <translation>Panikinspelning stopp</translation>
    </message>
    <message>
        <source>Log-In</source>
        <translation>Inloggning</translation>
    </message>
    <message>
        <source>Log-Out</source>
        <translation>Utloggning</translation>
    </message>
    <message>
        <source>Auto-Out</source>
        <translation>Autoutloggning</translation>
    </message>
    <message>
        <source>Setup Start</source>
        <translation>Inställningar start</translation>
    </message>
    <message>
        <source>Setup Stop</source>
        <translation>Inställningar stopp</translation>
    </message>
    <message>
        <source>Setup Changed</source>
        <translation>Inställningar ändrade</translation>
    </message>
    <message>
        <source>Search Start</source>
        <translation>Sökning start</translation>
    </message>
    <message>
        <source>Search Stop</source>
        <translation>Sökning stopp</translation>
    </message>
    <message>
        <source>Backup Start</source>
        <translation>Säkerhetskopia start</translation>
    </message>
    <message>
        <source>Backup Stop</source>
        <translation>Säkerhetskopia stopp</translation>
    </message>
    <message>
        <source>PTZ Start</source>
        <translation>PTZ start</translation>
    </message>
    <message>
        <source>PTZ Stop</source>
        <translation>PTZ stopp</translation>
    </message>
    <message>
        <source>Network Connect</source>
        <translation>Nätverksanslutning</translation>
    </message>
    <message>
        <source>Network Upgrade</source>
        <translation>Nätverksuppgradering</translation>
    </message>
    <message>
        <source>Email Send</source>
        <translation>E-post skickad</translation>
    </message>
    <message>
        <source>Network Cable Connected</source>
        <translation>Nätverkskabel ansluten</translation>
    </message>
    <message>
        <source>Network Cable Disconnected</source>
        <translation>Nätverkskabel frånkopplad</translation>
    </message>
    <message>
        <source>NTP Time Change</source>
        <translation>NTP-tidsändring</translation>
    </message>
    <message>
        <source>RTC Time Change</source>
        <translation>RTC-tidsändring</translation>
    </message>
    <message>
        <source>S.M.A.R.T Error</source>
        <translation>S.M.A.R.T-fel</translation>
    </message>
    <message>
        <source>HDD Overheating</source>
        <translation>HDD-överhettning</translation>
    </message>
    <message>
        <source>Same File Exist</source>
        <translation>Filen finns redan</translation>
    </message>
    <message>
        <source>Same Id Exist</source>
        <translation>ID finns redan</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Are You Sure</source>
        <translation>Är du säker</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>Spara och avsluta</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Inga data</translation>
    </message>
    <message>
        <source>No Space (More Than 50MB)</source>
        <translation>Inget utrymme (mer än 50MB)</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>Tiden ändrad</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Stop By User</source>
        <translation>Stoppad av användaren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hämta</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Uppdaterar</translation>
    </message>
    <message>
        <source>Maximum FPS is</source>
        <translation>Max FPS är</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Kopiera filer</translation>
    </message>
    <message>
        <source>Checking Checksum</source>
        <translation>Kontrollerar kontrollsumma</translation>
    </message>
    <message>
        <source>Checksum Mismatch</source>
        <translation>Kontrollsumman stämmer inte</translation>
    </message>
    <message>
        <source>Checksum Ok</source>
        <translation>Kontrollsumma OK</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Hämtar</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Laddar upp</translation>
    </message>
    <message>
        <source>Out Of Range</source>
        <translation>Utanför intervallet</translation>
    </message>
    <message>
        <source>Overheating</source>
        <translation>Överhettning</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Ogiltiga data</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Aktuell version</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Ny version</translation>
    </message>
    <message>
        <source>Sequence dwell time</source>
        <translation>Sekvens visningstid</translation>
    </message>
    <message>
        <source>Type old password</source>
        <translation>Ange gammalt lösenord</translation>
    </message>
    <message>
        <source>Type new password</source>
        <translation>Ange nytt lösenord</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message>
        <source>Preset dwell time</source>
        <translation>Förval visningstid</translation>
    </message>
    <message>
        <source>Type password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Type name</source>
        <translation>Ange namn</translation>
    </message>
    <message>
        <source>Type DVR name</source>
        <translation>Ange DVR-namn</translation>
    </message>
    <message>
        <source>Type IP</source>
        <translation>Ange IP</translation>
    </message>
    <message>
        <source>Type Subnet mask</source>
        <translation>Ange nätmask</translation>
    </message>
    <message>
        <source>Type Gateway</source>
        <translation>Ange gateway</translation>
    </message>
    <message>
        <source>Type DNS IP</source>
        <translation>Ange DNS-IP</translation>
    </message>
    <message>
        <source>Type ID</source>
        <translation>Ange ID</translation>
    </message>
    <message>
        <source>Type Domain</source>
        <translation>Ange domän</translation>
    </message>
    <message>
        <source>Type Server</source>
        <translation>Ange server</translation>
    </message>
    <message>
        <source>Type Receiptor</source>
        <translation>Ange mottagare</translation>
    </message>
    <message>
        <source>Type Sender</source>
        <translation>Ange avsändare</translation>
    </message>
    <message>
        <source>Type Port</source>
        <translation>Ange port</translation>
    </message>
    <message>
        <source>Type Account</source>
        <translation>Ange konto</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumformat</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message>
        <source>Remote Setup</source>
        <translation>Fjärrinställning</translation>
    </message>
    <message>
        <source>DVR Busy!!</source>
        <translation>DVR upptagen!!</translation>
    </message>
    <message>
        <source>Failed!! Invalid Setting!!</source>
        <translation>Misslyckades!! Ogiltig inställning!!</translation>
    </message>
    <message>
        <source>Export System Log File</source>
        <translation>Exportera systemloggfil</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>Importera konfigurationsfil</translation>
    </message>
    <message>
        <source>Failed!! Invalid Configuration File!!</source>
        <translation>Misslyckades!! Ogiltig konfigurationsfil!!</translation>
    </message>
    <message>
        <source>Configuration Files (*.conf)</source>
        <translation>Konfigurationsfiler (*.conf)</translation>
    </message>
    <message>
        <source>Export Configuration File</source>
        <translation>Exportera konfigurationsfil</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Öppna firmwarefil</translation>
    </message>
    <message>
        <source>Firmware Files (*.fwr)</source>
        <translation>Firmwarefiler (*.fwr)</translation>
    </message>
    <message>
        <source>No firmware file</source>
        <translation>Ingen firmwarefil</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmwareuppgradering</translation>
    </message>
    <message>
        <source>HDD Check</source>
        <translation>HDD-kontroll</translation>
    </message>
    <message>
        <source>LogIn failed</source>
        <translation>Inloggning misslyckades</translation>
    </message>
    <message>
        <source>USB Detected</source>
        <translation>USB identifierad</translation>
    </message>
    <message>
        <source>USB Mount</source>
        <translation>USB monterad</translation>
    </message>
    <message>
        <source>Configuration Import</source>
        <translation>Konfigurationsimport</translation>
    </message>
    <message>
        <source>Default Configuration</source>
        <translation>Standardkonfiguration</translation>
    </message>
    <message>
        <source>Mount failed</source>
        <translation>Montering misslyckades</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Behörighet saknas</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>Search Option</source>
        <translation>Sökalternativ</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Standardläge</translation>
    </message>
    <message>
        <source>Default Event</source>
        <translation>Standardhändelse</translation>
    </message>
    <message>
        <source>Default Channel</source>
        <translation>Standardkanal</translation>
    </message>
    <message>
        <source>Default Interval</source>
        <translation>Standardintervall</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>Sökning misslyckades</translation>
    </message>
    <message>
        <source>DVR Name</source>
        <translation>DVR-namn</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Firmware File import</source>
        <translation>Importera firmwarefil</translation>
    </message>
    <message>
        <source>Configuration File import</source>
        <translation>Importera konfig.fil</translation>
    </message>
    <message>
        <source>Configuration File export</source>
        <translation>Exportera konfig.fil</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS-typ</translation>
    </message>
    <message>
        <source>DDNS Server</source>
        <translation>DDNS-server</translation>
    </message>
    <message>
        <source>DDNS Password</source>
        <translation>DDNS-lösenord</translation>
    </message>
    <message>
        <source>DDNS Test</source>
        <translation>DDNS-test</translation>
    </message>
    <message>
        <source>UPNP Test</source>
        <translation>UPNP-test</translation>
    </message>
    <message>
        <source>VGA Resolution</source>
        <translation>VGA-upplösning</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP-server</translation>
    </message>
    <message>
        <source>NTP Check</source>
        <translation>NTP-kontroll</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP-server</translation>
    </message>
    <message>
        <source>E-mail On</source>
        <translation>E-post på</translation>
    </message>
    <message>
        <source>E-mail Test</source>
        <translation>E-posttest</translation>
    </message>
    <message>
        <source>Event Set</source>
        <translation>Händelseinställning</translation>
    </message>
    <message>
        <source>Rec Type</source>
        <translation>Inspelningstyp</translation>
    </message>
    <message>
        <source>Audio Rec</source>
        <translation>Ljudinspelning</translation>
    </message>
    <message>
        <source>Continuous Recording</source>
        <translation>Kontinuerlig inspelning</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Händelseinspelning</translation>
    </message>
    <message>
        <source>Schedule On</source>
        <translation>Schema på</translation>
    </message>
    <message>
        <source>Holiday On</source>
        <translation>Helgdag på</translation>
    </message>
    <message>
        <source>S.M.A.R.T. On</source>
        <translation>S.M.A.R.T. på</translation>
    </message>
    <message>
        <source>Check Day</source>
        <translation>Kontrolldag</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Kontrolltid</translation>
    </message>
    <message>
        <source>Watch User</source>
        <translation>Bevakningsanvändare</translation>
    </message>
    <message>
        <source>Search User</source>
        <translation>Sökanvändare</translation>
    </message>
    <message>
        <source>Setup User</source>
        <translation>Inställningsanvändare</translation>
    </message>
    <message>
        <source>Auto Deletion</source>
        <translation>Autoradering</translation>
    </message>
    <message>
        <source>SystemLog File export</source>
        <translation>Exportera systemloggfil</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>NTP Sync</source>
        <translation>NTP-synk</translation>
    </message>
    <message>
        <source>SystemLog export</source>
        <translation>Export av systemlogg</translation>
    </message>
    <message>
        <source>Configuration export</source>
        <translation>Export av konfiguration</translation>
    </message>
    <message>
        <source>DB Rebuild</source>
        <translation>Återskapa DB</translation>
    </message>
    <message>
        <source>DB Check</source>
        <translation>DB-kontroll</translation>
    </message>
    <message>
        <source>Now you may unplug the power safely</source>
        <translation>Nu kan du säkert koppla från strömmen</translation>
    </message>
    <message>
        <source>to turn the unit off</source>
        <translation>för att stänga av enheten</translation>
    </message>
    <message>
        <source>Device is using, cannot Backup</source>
        <translation>Enheten används, kan inte säkerhetskopiera</translation>
    </message>
    <message>
        <source>Private Zone</source>
        <translation>Privat zon</translation>
    </message>
    <message>
        <source>PIP Show</source>
        <translation>Visa PIP</translation>
    </message>
    <message>
        <source>Make ISO Image</source>
        <translation>Skapa ISO-avbild</translation>
    </message>
    <message>
        <source>Make ISO Image Failed</source>
        <translation>Det gick inte att skapa ISO-avbild</translation>
    </message>
    <message>
        <source>Burning</source>
        <translation>Bränner</translation>
    </message>
    <message>
        <source>Burning Success</source>
        <translation>Bränning klar</translation>
    </message>
    <message>
        <source>Burning Failed</source>
        <translation>Bränning misslyckades</translation>
    </message>
    <message>
        <source>Fixating</source>
        <translation>Slutför skiva</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Avsändare</translation>
    </message>
    <message>
        <source>Receiptor</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Strömning</translation>
    </message>
    <message>
        <source>Disk Mirroring</source>
        <translation>Diskspegling</translation>
    </message>
    <message>
        <source>Not enough HDD space</source>
        <translation>Inte tillräckligt HDD-utrymme</translation>
    </message>
    <message>
        <source>Port Forwarding</source>
        <translation>Portvidarebefordran</translation>
    </message>
    <message>
        <source>Need to format, continue</source>
        <translation>Formatering krävs, fortsätta</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>Sensortyp</translation>
    </message>
    <message>
        <source>Auto hide</source>
        <translation>Dölj automatiskt</translation>
    </message>
    <message>
        <source>Show always</source>
        <translation>Visa alltid</translation>
    </message>
    <message>
        <source>Hide always</source>
        <translation>Dölj alltid</translation>
    </message>
    <message>
        <source>Time is overlapped</source>
        <translation>Tiderna överlappar</translation>
    </message>
    <message>
        <source>The latest data will be loaded, continue</source>
        <translation>Senaste data läses in, fortsätta</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Larm</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Lägg till bild</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Växling</translation>
    </message>
    <message>
        <source>1 Screen</source>
        <translation>1 bild</translation>
    </message>
    <message>
        <source>4 Screen</source>
        <translation>4 bilder</translation>
    </message>
    <message>
        <source>9 Screen</source>
        <translation>9 bilder</translation>
    </message>
    <message>
        <source>16 Screen</source>
        <translation>16 bilder</translation>
    </message>
    <message>
        <source>20 Screen</source>
        <translation>20 bilder</translation>
    </message>
    <message>
        <source>25 Screen</source>
        <translation>25 bilder</translation>
    </message>
    <message>
        <source>32 Screen</source>
        <translation>32 bilder</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbredd</translation>
    </message>
    <message>
        <source>Full Screen 4:3 Ratio</source>
        <translation>Helskärm 4:3</translation>
    </message>
    <message>
        <source>uPNP Test</source>
        <translation>uPNP-test</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>eSATA</source>
        <translation>eSATA</translation>
    </message>
    <message>
        <source>eSATA1</source>
        <translation>eSATA1</translation>
    </message>
    <message>
        <source>eSATA2</source>
        <translation>eSATA2</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatyr</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Start Word</source>
        <translation>Startord</translation>
    </message>
    <message>
        <source>End Word</source>
        <translation>Slutord</translation>
    </message>
    <message>
        <source>Ignore Word</source>
        <translation>Ignorera ord</translation>
    </message>
    <message>
        <source>Number of add line</source>
        <translation>Antal extra rader</translation>
    </message>
    <message>
        <source>Text Overlaying Duration</source>
        <translation>Textvisningstid</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Textposition</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message>
        <source>Spot Popup</source>
        <translation>Spot-popup</translation>
    </message>
    <message>
        <source>HD Spot Popup</source>
        <translation>HD-spot-popup</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Ljudingång</translation>
    </message>
    <message>
        <source>Show Pos</source>
        <translation>Visa POS</translation>
    </message>
    <message>
        <source>Estimated Recording Days</source>
        <translation>Uppskattade inspelningsdagar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Oldest Date</source>
        <translation>Äldsta datum</translation>
    </message>
    <message>
        <source>Display HDD Usage</source>
        <translation>Visa HDD-användning</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriell</translation>
    </message>
    <message>
        <source>Key Buzzer</source>
        <translation>Knappljud</translation>
    </message>
    <message>
        <source>CVBS</source>
        <translation>CVBS</translation>
    </message>
    <message>
        <source>Use Record Stream</source>
        <translation>Använd inspelningsström</translation>
    </message>
    <message>
        <source>Alarm Check HDD</source>
        <translation>Larm HDD-kontroll</translation>
    </message>
    <message>
        <source>DNS Auto</source>
        <translation>Automatisk DNS</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Identifierad</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Ögonblicksbild</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Frys</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Alla kanaler</translation>
    </message>
    <message>
        <source>Visible Channels</source>
        <translation>Synliga kanaler</translation>
    </message>
    <message>
        <source>Error/Test</source>
        <translation>Fel/Test</translation>
    </message>
    <message>
        <source>Reallocation(Sector)</source>
        <translation>Omallokering(sektor)</translation>
    </message>
    <message>
        <source>Used(Day)</source>
        <translation>Använd(dagar)</translation>
    </message>
    <message>
        <source>S.M.A.R.T Status</source>
        <translation>S.M.A.R.T-status</translation>
    </message>
    <message>
        <source>4:3 Display</source>
        <translation>4:3-visning</translation>
    </message>
    <message>
        <source>Current Day</source>
        <translation>Aktuell dag</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Alla dagar</translation>
    </message>
    <message>
        <source>Date Overlap</source>
        <translation>Datumen överlappar</translation>
    </message>
    <message>
        <source>Record Thread Error</source>
        <translation>Fel i inspelningstråd</translation>
    </message>
    <message>
        <source>HDD Error</source>
        <translation>HDD-fel</translation>
    </message>
    <message>
        <source>XFS Error</source>
        <translation>XFS-fel</translation>
    </message>
    <message>
        <source>HDD Write Error</source>
        <translation>HDD-skrivfel</translation>
    </message>
    <message>
        <source>HDD Write Ok</source>
        <translation>HDD-skrivning OK</translation>
    </message>
    <message>
        <source>DB HDD Good</source>
        <translation>DB-HDD bra</translation>
    </message>
    <message>
        <source>DB HDD Bad</source>
        <translation>DB-HDD dålig</translation>
    </message>
    <message>
        <source>Record Data Error</source>
        <translation>Fel i inspelningsdata</translation>
    </message>
    <message>
        <source>Record Data Ok</source>
        <translation>Inspelningsdata OK</translation>
    </message>
    <message>
        <source>Record Buf Error</source>
        <translation>Fel i inspelningsbuffert</translation>
    </message>
    <message>
        <source>Record Buf Ok</source>
        <translation>Inspelningsbuffert OK</translation>
    </message>
    <message>
        <source>Network Data Error</source>
        <translation>Fel i nätverksdata</translation>
    </message>
    <message>
        <source>Network Data Ok</source>
        <translation>Nätverksdata OK</translation>
    </message>
    <message>
        <source>Chip Timeout</source>
        <translation>Tidsgräns för krets</translation>
    </message>
    <message>
        <source>Channel index</source>
        <translation>Kanalindex</translation>
    </message>
    <message>
        <source>Buzzer Off</source>
        <translation>Summer av</translation>
    </message>
    <message>
        <source>Alarm Off</source>
        <translation>Larm av</translation>
    </message>
    <message>
        <source>Alarm Control</source>
        <translation>Larmstyrning</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Skip VideoLoss</source>
        <translation>Hoppa över videoförlust</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Videoförlust</translation>
    </message>
    <message>
        <source>Video In</source>
        <translation>Videoingång</translation>
    </message>
    <message>
        <source>Video Disable</source>
        <translation>Video inaktiverad</translation>
    </message>
    <message>
        <source>Video Enable</source>
        <translation>Video aktiverad</translation>
    </message>
    <message>
        <source>Record will stop</source>
        <translation>Inspelningen stoppas</translation>
    </message>
    <message>
        <source>Failed! Timeout!</source>
        <translation>Misslyckades! Tidsgräns!</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Tidsstämpel</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingeravtryck</translation>
    </message>
    <message>
        <source>Backup Busy</source>
        <translation>Säkerhetskopia upptagen</translation>
    </message>
    <message>
        <source>TOLVA</source>
        <translation>TOLVA</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Händelselogg</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Inactivity Sec</source>
        <translation>Inaktivitet s</translation>
    </message>
    <message>
        <source>Data Packing Time</source>
        <translation>Datapaketeringstid</translation>
    </message>
    <message>
        <source>Data Packing Size</source>
        <translation>Datapaketstorlek</translation>
    </message>
    <message>
        <source>Safe to remove backup device</source>
        <translation>Säkert att ta bort enheten</translation>
    </message>
    <message>
        <source>Network Event Notification</source>
        <translation>Avisering om nätverkshändelser</translation>
    </message>
    <message>
        <source>PELV</source>
        <translation>PELV</translation>
    </message>
    <message>
        <source>Security Guard Server</source>
        <translation>Vaktbolagsserver</translation>
    </message>
    <message>
        <source>Image Server</source>
        <translation>Bildserver</translation>
    </message>
    <message>
        <source>Security Guard Number</source>
        <translation>Vaktbolagsnummer</translation>
    </message>
    <message>
        <source>Password Number</source>
        <translation>Lösenordsnummer</translation>
    </message>
    <message>
        <source>Security Guard Zone</source>
        <translation>Vaktzon</translation>
    </message>
    <message>
        <source>Security Guard Control</source>
        <translation>Vaktstyrning</translation>
    </message>
    <message>
        <source>Card Reader</source>
        <translation>Kortläsare</translation>
    </message>
    <message>
        <source>Signal Server</source>
        <translation>Signalserver</translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Machine Number</source>
        <translation>Maskinnummer</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Läsare</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation>Kortnummer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrollera</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Registrering</translation>
    </message>
    <message>
        <source>Door Mode Select</source>
        <translation>Välj dörrläge</translation>
    </message>
    <message>
        <source>In Delay</source>
        <translation>Ingångsfördröjning</translation>
    </message>
    <message>
        <source>Out Delay</source>
        <translation>Utgångsfördröjning</translation>
    </message>
    <message>
        <source>Door Close Time</source>
        <translation>Dörrstängningstid</translation>
    </message>
    <message>
        <source>Door State</source>
        <translation>Dörrstatus</translation>
    </message>
    <message>
        <source>Siren Time</source>
        <translation>Sirentid</translation>
    </message>
    <message>
        <source>Line Report Time</source>
        <translation>Linjerapporttid</translation>
    </message>
    <message>
        <source>Retry Communication Count</source>
        <translation>Antal nya försök</translation>
    </message>
    <message>
        <source>Door Ment</source>
        <translation>Dörrmeddelande</translation>
    </message>
    <message>
        <source>Key Pad Select</source>
        <translation>Välj knappsats</translation>
    </message>
    <message>
        <source>Master Number</source>
        <translation>Huvudnummer</translation>
    </message>
    <message>
        <source>Patrol Number</source>
        <translation>Ronderingsnummer</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Rondering</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Använd</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Alarm Bell</source>
        <translation>Larmklocka</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Partial Guard Clear</source>
        <translation>Partiell frånkoppling</translation>
    </message>
    <message>
        <source>User Input</source>
        <translation>Användarinmatning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Event Log Export</source>
        <translation>Export av händelselogg</translation>
    </message>
    <message>
        <source>Pelv Motion</source>
        <translation>Pelv-rörelse</translation>
    </message>
    <message>
        <source>Web Code</source>
        <translation>Webbkod</translation>
    </message>
    <message>
        <source>Panic Record</source>
        <translation>Panikinspelning</translation>
    </message>
    <message>
        <source>Schedule Record</source>
        <translation>Schemainspelning</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-styrning</translation>
    </message>
    <message>
        <source>Split Mode</source>
        <translation>Delningsläge</translation>
    </message>
    <message>
        <source>Split Resolution</source>
        <translation>Delningsupplösning</translation>
    </message>
    <message>
        <source>Split Quality</source>
        <translation>Delningskvalitet</translation>
    </message>
    <message>
        <source>Split Speed</source>
        <translation>Delningshastighet</translation>
    </message>
    <message>
        <source>Popup Resolution</source>
        <translation>Popup-upplösning</translation>
    </message>
    <message>
        <source>Popup Quality</source>
        <translation>Popup-kvalitet</translation>
    </message>
    <message>
        <source>Popup Speed</source>
        <translation>Popup-hastighet</translation>
    </message>
    <message>
        <source>Used Port</source>
        <translation>Använd port</translation>
    </message>
    <message>
        <source>Web Server Port</source>
        <translation>Webbserverport</translation>
    </message>
    <message>
        <source>DDNS Address</source>
        <translation>DDNS-adress</translation>
    </message>
    <message>
        <source>Playback Screen</source>
        <translation>Uppspelningsbild</translation>
    </message>
    <message>
        <source>Not Use</source>
        <translation>Använd inte</translation>
    </message>
    <message>
        <source>Motion + Sensor</source>
        <translation>Rörelse + Sensor</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <translation>DISKEN FULL</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>SKRIV ÖVER</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Time/Date</source>
        <translation>Tid/Datum</translation>
    </message>
    <message>
        <source>Password </source>
        <translation>Lösenord </translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Hårddisk</translation>
    </message>
    <message>
        <source>Default Setup</source>
        <translation>Standardinställning</translation>
    </message>
    <message>
        <source>System Management</source>
        <translation>Systemhantering</translation>
    </message>
    <message>
        <source>Button Setup</source>
        <translation>Knappinställning</translation>
    </message>
    <message>
        <source>Serial Port Setup</source>
        <translation>Serieportinställning</translation>
    </message>
    <message>
        <source>Auto Sequence</source>
        <translation>Autosekvens</translation>
    </message>
    <message>
        <source>Spot Out</source>
        <translation>Spot-utgång</translation>
    </message>
    <message>
        <source>TV Adjustment</source>
        <translation>TV-justering</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Avisering</translation>
    </message>
    <message>
        <source>Network Codec Setup</source>
        <translation>Nätverkskodek</translation>
    </message>
    <message>
        <source>Camera Title</source>
        <translation>Kameranamn</translation>
    </message>
    <message>
        <source>PTZ Setting</source>
        <translation>PTZ-inställning</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Integritet</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Inspelningsinställning</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>Veckoschema</translation>
    </message>
    <message>
        <source>Holiday Record</source>
        <translation>Helgdagsinspelning</translation>
    </message>
    <message>
        <source>Motion Detection </source>
        <translation>Rörelsedetektering </translation>
    </message>
    <message>
        <source>Event Action</source>
        <translation>Händelseåtgärd</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ID </source>
        <translation>ID </translation>
    </message>
    <message>
        <source>Factory Setup</source>
        <translation>Fabriksinställning</translation>
    </message>
    <message>
        <source>F/W Upgrade</source>
        <translation>F/W-uppgradering</translation>
    </message>
    <message>
        <source>Configuration BACKUP</source>
        <translation>Konfig. SÄKERHETSKOPIA</translation>
    </message>
    <message>
        <source>Configuration LOAD</source>
        <translation>Konfiguration LÄS IN</translation>
    </message>
    <message>
        <source>Auto Key Lock</source>
        <translation>Autotangentlås</translation>
    </message>
    <message>
        <source>Key Beep</source>
        <translation>Knappljud</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusfält</translation>
    </message>
    <message>
        <source>DNS Address</source>
        <translation>DNS-adress</translation>
    </message>
    <message>
        <source>Use Port</source>
        <translation>Använd port</translation>
    </message>
    <message>
        <source>Web Port</source>
        <translation>Webbport</translation>
    </message>
    <message>
        <source>Sensor Input</source>
        <translation>Sensoringång</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Ingångstyp</translation>
    </message>
    <message>
        <source>Motion </source>
        <translation>Rörelse </translation>
    </message>
    <message>
        <source>Popup Channel</source>
        <translation>Popup-kanal</translation>
    </message>
    <message>
        <source>Popup Duration</source>
        <translation>Popup-tid</translation>
    </message>
    <message>
        <source>Relay Out</source>
        <translation>Reläutgång</translation>
    </message>
    <message>
        <source>Relay Duration</source>
        <translation>Relätid</translation>
    </message>
    <message>
        <source>Internal Buzzer</source>
        <translation>Intern summer</translation>
    </message>
    <message>
        <source>Enter Remocon ID</source>
        <translation>Ange fjärrkontroll-ID</translation>
    </message>
    <message>
        <source>Push Server</source>
        <translation>Push-server</translation>
    </message>
</context>
</TS>
