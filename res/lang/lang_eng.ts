<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>TString</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>HD Spot</source>
        <translation>HD Spot</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Instant Replay</source>
        <translation>Instant Replay</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>System Log</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>To Live</source>
        <translation>To Live</translation>
    </message>
    <message>
        <source>De-Interlace</source>
        <translation>De-Interlace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Power Off</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Goto</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>YYYY/MM/DD</source>
        <translation>YYYY/MM/DD</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/YYYY</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/YYYY</translation>
    </message>
    <message>
        <source>12 HR(AM/PM)</source>
        <translation>12 HR(AM/PM)</translation>
    </message>
    <message>
        <source>24 HR</source>
        <translation>24 HR</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relay</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Analog Color</source>
        <translation>Analog Color</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Event In</source>
        <translation>Event In</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>Alarm out</source>
        <translation>Alarm out</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>User Authority</source>
        <translation>User Authority</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Authority</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>System log</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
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
        <translation>Tu</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Th</translation>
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
        <translation>Motion</translation>
    </message>
    <message>
        <source>VideoLoss</source>
        <translation>VideoLoss</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>HDD Overwrite</source>
        <translation>HDD Overwrite</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Not Format</source>
        <translation>Not Format</translation>
    </message>
    <message>
        <source>Auto Format</source>
        <translation>Auto Format</translation>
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
        <translation>Please try again</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Alpha Blending</source>
        <translation>Alpha Blending</translation>
    </message>
    <message>
        <source>Information Bar</source>
        <translation>Information Bar</translation>
    </message>
    <message>
        <source>Conti</source>
        <translation>Conti</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>High Resolution</source>
        <translation>High Resolution</translation>
    </message>
    <message>
        <source>Low Resolution</source>
        <translation>Low Resolution</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>C/E</source>
        <translation>C/E</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Med</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Apply All</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Covert</source>
        <translation>Covert</translation>
    </message>
    <message>
        <source>Audio Out</source>
        <translation>Audio Out</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>All On</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>All Off</translation>
    </message>
    <message>
        <source>Sensor In</source>
        <translation>Sensor In</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Remote Controller ID</source>
        <translation>Remote Controller ID</translation>
    </message>
    <message>
        <source>System Keyboard</source>
        <translation>System Keyboard</translation>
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
        <translation>Subnet Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS IP</source>
        <translation>DNS IP</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Domain name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Connected IP</source>
        <translation>Connected IP</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Timezone</translation>
    </message>
    <message>
        <source>Daylight Saving Time</source>
        <translation>Daylight Saving Time</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Boot Message</source>
        <translation>Boot Message</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Signal type</source>
        <translation>Signal type</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Holi</source>
        <translation>Holi</translation>
    </message>
    <message>
        <source>PreAlarm</source>
        <translation>PreAlarm</translation>
    </message>
    <message>
        <source>Estimation</source>
        <translation>Estimation</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>No USB Device</source>
        <translation>No USB Device</translation>
    </message>
    <message>
        <source>No HDD</source>
        <translation>No HDD</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Pan Speed</source>
        <translation>Pan Speed</translation>
    </message>
    <message>
        <source>Tilt Speed</source>
        <translation>Tilt Speed</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>IRIS</source>
        <translation>IRIS</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The password was not correctly confirmed</source>
        <translation>The password was not correctly confirmed</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>System Start</translation>
    </message>
    <message>
        <source>System Shutdown</source>
        <translation>System Shutdown</translation>
    </message>
    <message>
        <source>System Upgrade</source>
        <translation>System Upgrade</translation>
    </message>
    <message>
        <source>Abnormal Reset</source>
        <translation>Abnormal Reset</translation>
    </message>
    <message>
        <source>Panic Recording Start</source>
        <translation>Panic Recording Start</translation>
    </message>
    <message>
        <source>Panic Recording Stop</source>
        <translation>Panic Recording Stop</translation>
    </message>
    <message>
        <source>Log-In</source>
        <translation>Log-In</translation>
    </message>
    <message>
        <source>Log-Out</source>
        <translation>Log-Out</translation>
    </message>
    <message>
        <source>Auto-Out</source>
        <translation>Auto-Out</translation>
    </message>
    <message>
        <source>Setup Start</source>
        <translation>Setup Start</translation>
    </message>
    <message>
        <source>Setup Stop</source>
        <translation>Setup Stop</translation>
    </message>
    <message>
        <source>Setup Changed</source>
        <translation>Setup Changed</translation>
    </message>
    <message>
        <source>Search Start</source>
        <translation>Search Start</translation>
    </message>
    <message>
        <source>Search Stop</source>
        <translation>Search Stop</translation>
    </message>
    <message>
        <source>Backup Start</source>
        <translation>Backup Start</translation>
    </message>
    <message>
        <source>Backup Stop</source>
        <translation>Backup Stop</translation>
    </message>
    <message>
        <source>PTZ Start</source>
        <translation>PTZ Start</translation>
    </message>
    <message>
        <source>PTZ Stop</source>
        <translation>PTZ Stop</translation>
    </message>
    <message>
        <source>Network Connect</source>
        <translation>Network Connect</translation>
    </message>
    <message>
        <source>Network Upgrade</source>
        <translation>Network Upgrade</translation>
    </message>
    <message>
        <source>Email Send</source>
        <translation>Email Send</translation>
    </message>
    <message>
        <source>Network Cable Connected</source>
        <translation>Network Cable Connected</translation>
    </message>
    <message>
        <source>Network Cable Disconnected</source>
        <translation>Network Cable Disconnected</translation>
    </message>
    <message>
        <source>NTP Time Change</source>
        <translation>NTP Time Change</translation>
    </message>
    <message>
        <source>RTC Time Change</source>
        <translation>RTC Time Change</translation>
    </message>
    <message>
        <source>S.M.A.R.T Error</source>
        <translation>S.M.A.R.T Error</translation>
    </message>
    <message>
        <source>HDD Overheating</source>
        <translation>HDD Overheating</translation>
    </message>
    <message>
        <source>Same File Exist</source>
        <translation>Same File Exist</translation>
    </message>
    <message>
        <source>Same Id Exist</source>
        <translation>Same Id Exist</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Are You Sure</source>
        <translation>Are You Sure</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>Save and Exit</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
    <message>
        <source>No Space (More Than 50MB)</source>
        <translation>No Space (More Than 50MB)</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>Time Changed</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop By User</source>
        <translation>Stop By User</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Maximum FPS is</source>
        <translation>Maximum FPS is</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Copy Files</translation>
    </message>
    <message>
        <source>Checking Checksum</source>
        <translation>Checking Checksum</translation>
    </message>
    <message>
        <source>Checksum Mismatch</source>
        <translation>Checksum Mismatch</translation>
    </message>
    <message>
        <source>Checksum Ok</source>
        <translation>Checksum Ok</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>Out Of Range</source>
        <translation>Out Of Range</translation>
    </message>
    <message>
        <source>Overheating</source>
        <translation>Overheating</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Invalid Data</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>Sequence dwell time</source>
        <translation>Sequence dwell time</translation>
    </message>
    <message>
        <source>Type old password</source>
        <translation>Type old password</translation>
    </message>
    <message>
        <source>Type new password</source>
        <translation>Type new password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>Preset dwell time</source>
        <translation>Preset dwell time</translation>
    </message>
    <message>
        <source>Type password</source>
        <translation>Type password</translation>
    </message>
    <message>
        <source>Type name</source>
        <translation>Type name</translation>
    </message>
    <message>
        <source>Type DVR name</source>
        <translation>Type DVR name</translation>
    </message>
    <message>
        <source>Type IP</source>
        <translation>Type IP</translation>
    </message>
    <message>
        <source>Type Subnet mask</source>
        <translation>Type Subnet mask</translation>
    </message>
    <message>
        <source>Type Gateway</source>
        <translation>Type Gateway</translation>
    </message>
    <message>
        <source>Type DNS IP</source>
        <translation>Type DNS IP</translation>
    </message>
    <message>
        <source>Type ID</source>
        <translation>Type ID</translation>
    </message>
    <message>
        <source>Type Domain</source>
        <translation>Type Domain</translation>
    </message>
    <message>
        <source>Type Server</source>
        <translation>Type Server</translation>
    </message>
    <message>
        <source>Type Receiptor</source>
        <translation>Type Receiptor</translation>
    </message>
    <message>
        <source>Type Sender</source>
        <translation>Type Sender</translation>
    </message>
    <message>
        <source>Type Port</source>
        <translation>Type Port</translation>
    </message>
    <message>
        <source>Type Account</source>
        <translation>Type Account</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Date Format</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Time Format</translation>
    </message>
    <message>
        <source>Remote Setup</source>
        <translation>Remote Setup</translation>
    </message>
    <message>
        <source>DVR Busy!!</source>
        <translation>DVR Busy!!</translation>
    </message>
    <message>
        <source>Failed!! Invalid Setting!!</source>
        <translation>Failed!! Invalid Setting!!</translation>
    </message>
    <message>
        <source>Export System Log File</source>
        <translation>Export System Log File</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>Import Configuration File</translation>
    </message>
    <message>
        <source>Failed!! Invalid Configuration File!!</source>
        <translation>Failed!! Invalid Configuration File!!</translation>
    </message>
    <message>
        <source>Configuration Files (*.conf)</source>
        <translation>Configuration Files (*.conf)</translation>
    </message>
    <message>
        <source>Export Configuration File</source>
        <translation>Export Configuration File</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Open Firmware File</translation>
    </message>
    <message>
        <source>Firmware Files (*.fwr)</source>
        <translation>Firmware Files (*.fwr)</translation>
    </message>
    <message>
        <source>No firmware file</source>
        <translation>No firmware file</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware Upgrade</translation>
    </message>
    <message>
        <source>HDD Check</source>
        <translation>HDD Check</translation>
    </message>
    <message>
        <source>LogIn failed</source>
        <translation>LogIn failed</translation>
    </message>
    <message>
        <source>USB Detected</source>
        <translation>USB Detected</translation>
    </message>
    <message>
        <source>USB Mount</source>
        <translation>USB Mount</translation>
    </message>
    <message>
        <source>Configuration Import</source>
        <translation>Configuration Import</translation>
    </message>
    <message>
        <source>Default Configuration</source>
        <translation>Default Configuration</translation>
    </message>
    <message>
        <source>Mount failed</source>
        <translation>Mount failed</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Search Option</source>
        <translation>Search Option</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Default Mode</translation>
    </message>
    <message>
        <source>Default Event</source>
        <translation>Default Event</translation>
    </message>
    <message>
        <source>Default Channel</source>
        <translation>Default Channel</translation>
    </message>
    <message>
        <source>Default Interval</source>
        <translation>Default Interval</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>Search failed</translation>
    </message>
    <message>
        <source>DVR Name</source>
        <translation>DVR Name</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Firmware File import</source>
        <translation>Firmware File import</translation>
    </message>
    <message>
        <source>Configuration File import</source>
        <translation>Configuration File import</translation>
    </message>
    <message>
        <source>Configuration File export</source>
        <translation>Configuration File export</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS Type</translation>
    </message>
    <message>
        <source>DDNS Server</source>
        <translation>DDNS Server</translation>
    </message>
    <message>
        <source>DDNS Password</source>
        <translation>DDNS Password</translation>
    </message>
    <message>
        <source>DDNS Test</source>
        <translation>DDNS Test</translation>
    </message>
    <message>
        <source>UPNP Test</source>
        <translation>UPNP Test</translation>
    </message>
    <message>
        <source>VGA Resolution</source>
        <translation>VGA Resolution</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP Server</translation>
    </message>
    <message>
        <source>NTP Check</source>
        <translation>NTP Check</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP Server</translation>
    </message>
    <message>
        <source>E-mail On</source>
        <translation>E-mail On</translation>
    </message>
    <message>
        <source>E-mail Test</source>
        <translation>E-mail Test</translation>
    </message>
    <message>
        <source>Event Set</source>
        <translation>Event Set</translation>
    </message>
    <message>
        <source>Rec Type</source>
        <translation>Rec Type</translation>
    </message>
    <message>
        <source>Audio Rec</source>
        <translation>Audio Rec</translation>
    </message>
    <message>
        <source>Continuous Recording</source>
        <translation>Continuous Recording</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Event Recording</translation>
    </message>
    <message>
        <source>Schedule On</source>
        <translation>Schedule On</translation>
    </message>
    <message>
        <source>Holiday On</source>
        <translation>Holiday On</translation>
    </message>
    <message>
        <source>S.M.A.R.T. On</source>
        <translation>S.M.A.R.T. On</translation>
    </message>
    <message>
        <source>Check Day</source>
        <translation>Check Day</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Check Time</translation>
    </message>
    <message>
        <source>Watch User</source>
        <translation>Watch User</translation>
    </message>
    <message>
        <source>Search User</source>
        <translation>Search User</translation>
    </message>
    <message>
        <source>Setup User</source>
        <translation>Setup User</translation>
    </message>
    <message>
        <source>Auto Deletion</source>
        <translation>Auto Deletion</translation>
    </message>
    <message>
        <source>SystemLog File export</source>
        <translation>SystemLog File export</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Camera Setup</translation>
    </message>
    <message>
        <source>NTP Sync</source>
        <translation>NTP Sync</translation>
    </message>
    <message>
        <source>SystemLog export</source>
        <translation>SystemLog export</translation>
    </message>
    <message>
        <source>Configuration export</source>
        <translation>Configuration export</translation>
    </message>
    <message>
        <source>DB Rebuild</source>
        <translation>DB Rebuild</translation>
    </message>
    <message>
        <source>DB Check</source>
        <translation>DB Check</translation>
    </message>
    <message>
        <source>Now you may unplug the power safely</source>
        <translation>Now you may unplug the power safely</translation>
    </message>
    <message>
        <source>to turn the unit off</source>
        <translation>to turn the unit off</translation>
    </message>
    <message>
        <source>Device is using, cannot Backup</source>
        <translation>Device is using, cannot Backup</translation>
    </message>
    <message>
        <source>Private Zone</source>
        <translation>Private Zone</translation>
    </message>
    <message>
        <source>PIP Show</source>
        <translation>PIP Show</translation>
    </message>
    <message>
        <source>Make ISO Image</source>
        <translation>Make ISO Image</translation>
    </message>
    <message>
        <source>Make ISO Image Failed</source>
        <translation>Make ISO Image Failed</translation>
    </message>
    <message>
        <source>Burning</source>
        <translation>Burning</translation>
    </message>
    <message>
        <source>Burning Success</source>
        <translation>Burning Success</translation>
    </message>
    <message>
        <source>Burning Failed</source>
        <translation>Burning Failed</translation>
    </message>
    <message>
        <source>Fixating</source>
        <translation>Fixating</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Receiptor</source>
        <translation>Receiptor</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Disk Mirroring</source>
        <translation>Disk Mirroring</translation>
    </message>
    <message>
        <source>Not enough HDD space</source>
        <translation>Not enough HDD space</translation>
    </message>
    <message>
        <source>Port Forwarding</source>
        <translation>Port Forwarding</translation>
    </message>
    <message>
        <source>Need to format, continue</source>
        <translation>Need to format, continue</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>Sensor Type</translation>
    </message>
    <message>
        <source>Auto hide</source>
        <translation>Auto hide</translation>
    </message>
    <message>
        <source>Show always</source>
        <translation>Show always</translation>
    </message>
    <message>
        <source>Hide always</source>
        <translation>Hide always</translation>
    </message>
    <message>
        <source>Time is overlapped</source>
        <translation>Time is overlapped</translation>
    </message>
    <message>
        <source>The latest data will be loaded, continue</source>
        <translation>The latest data will be loaded, continue</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Add Image</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Switching</translation>
    </message>
    <message>
        <source>1 Screen</source>
        <translation>1 Screen</translation>
    </message>
    <message>
        <source>4 Screen</source>
        <translation>4 Screen</translation>
    </message>
    <message>
        <source>9 Screen</source>
        <translation>9 Screen</translation>
    </message>
    <message>
        <source>16 Screen</source>
        <translation>16 Screen</translation>
    </message>
    <message>
        <source>20 Screen</source>
        <translation>20 Screen</translation>
    </message>
    <message>
        <source>25 Screen</source>
        <translation>25 Screen</translation>
    </message>
    <message>
        <source>32 Screen</source>
        <translation>32 Screen</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>Full Screen 4:3 Ratio</source>
        <translation>Full Screen 4:3 Ratio</translation>
    </message>
    <message>
        <source>uPNP Test</source>
        <translation>uPNP Test</translation>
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
        <translation>Thumbnail</translation>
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
        <translation>Channel</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Start Word</source>
        <translation>Start Word</translation>
    </message>
    <message>
        <source>End Word</source>
        <translation>End Word</translation>
    </message>
    <message>
        <source>Ignore Word</source>
        <translation>Ignore Word</translation>
    </message>
    <message>
        <source>Number of add line</source>
        <translation>Number of add line</translation>
    </message>
    <message>
        <source>Text Overlaying Duration</source>
        <translation>Text Overlaying Duration</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Overlay Position</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Upper Left</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Bottom Left</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Upper Right</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Bottom Right</translation>
    </message>
    <message>
        <source>Spot Popup</source>
        <translation>Spot Popup</translation>
    </message>
    <message>
        <source>HD Spot Popup</source>
        <translation>HD Spot Popup</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Audio Input</translation>
    </message>
    <message>
        <source>Show Pos</source>
        <translation>Show Pos</translation>
    </message>
    <message>
        <source>Estimated Recording Days</source>
        <translation>Estimated Recording Days</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Oldest Date</source>
        <translation>Oldest Date</translation>
    </message>
    <message>
        <source>Display HDD Usage</source>
        <translation>Display HDD Usage</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Key Buzzer</source>
        <translation>Key Buzzer</translation>
    </message>
    <message>
        <source>CVBS</source>
        <translation>CVBS</translation>
    </message>
    <message>
        <source>Use Record Stream</source>
        <translation>Use Record Stream</translation>
    </message>
    <message>
        <source>Alarm Check HDD</source>
        <translation>Alarm Check HDD</translation>
    </message>
    <message>
        <source>DNS Auto</source>
        <translation>DNS Auto</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detected</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>All Channels</translation>
    </message>
    <message>
        <source>Visible Channels</source>
        <translation>Visible Channels</translation>
    </message>
    <message>
        <source>Error/Test</source>
        <translation>Error/Test</translation>
    </message>
    <message>
        <source>Reallocation(Sector)</source>
        <translation>Reallocation(Sector)</translation>
    </message>
    <message>
        <source>Used(Day)</source>
        <translation>Used(Day)</translation>
    </message>
    <message>
        <source>S.M.A.R.T Status</source>
        <translation>S.M.A.R.T Status</translation>
    </message>
    <message>
        <source>4:3 Display</source>
        <translation>4:3 Display</translation>
    </message>
    <message>
        <source>Current Day</source>
        <translation>Current Day</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>All Day</translation>
    </message>
    <message>
        <source>Date Overlap</source>
        <translation>Date Overlap</translation>
    </message>
    <message>
        <source>Record Thread Error</source>
        <translation>Record Thread Error</translation>
    </message>
    <message>
        <source>HDD Error</source>
        <translation>HDD Error</translation>
    </message>
    <message>
        <source>XFS Error</source>
        <translation>XFS Error</translation>
    </message>
    <message>
        <source>HDD Write Error</source>
        <translation>HDD Write Error</translation>
    </message>
    <message>
        <source>HDD Write Ok</source>
        <translation>HDD Write Ok</translation>
    </message>
    <message>
        <source>DB HDD Good</source>
        <translation>DB HDD Good</translation>
    </message>
    <message>
        <source>DB HDD Bad</source>
        <translation>DB HDD Bad</translation>
    </message>
    <message>
        <source>Record Data Error</source>
        <translation>Record Data Error</translation>
    </message>
    <message>
        <source>Record Data Ok</source>
        <translation>Record Data Ok</translation>
    </message>
    <message>
        <source>Record Buf Error</source>
        <translation>Record Buf Error</translation>
    </message>
    <message>
        <source>Record Buf Ok</source>
        <translation>Record Buf Ok</translation>
    </message>
    <message>
        <source>Network Data Error</source>
        <translation>Network Data Error</translation>
    </message>
    <message>
        <source>Network Data Ok</source>
        <translation>Network Data Ok</translation>
    </message>
    <message>
        <source>Chip Timeout</source>
        <translation>Chip Timeout</translation>
    </message>
    <message>
        <source>Channel index</source>
        <translation>Channel index</translation>
    </message>
    <message>
        <source>Buzzer Off</source>
        <translation>Buzzer Off</translation>
    </message>
    <message>
        <source>Alarm Off</source>
        <translation>Alarm Off</translation>
    </message>
    <message>
        <source>Alarm Control</source>
        <translation>Alarm Control</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Skip VideoLoss</source>
        <translation>Skip VideoLoss</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Video Loss</translation>
    </message>
    <message>
        <source>Video In</source>
        <translation>Video In</translation>
    </message>
    <message>
        <source>Video Disable</source>
        <translation>Video Disable</translation>
    </message>
    <message>
        <source>Video Enable</source>
        <translation>Video Enable</translation>
    </message>
    <message>
        <source>Record will stop</source>
        <translation>Record will stop</translation>
    </message>
    <message>
        <source>Failed! Timeout!</source>
        <translation>Failed! Timeout!</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingerprint</translation>
    </message>
    <message>
        <source>Backup Busy</source>
        <translation>Backup Busy</translation>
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
        <translation>Event Log</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Inactivity Sec</source>
        <translation>Inactivity Sec</translation>
    </message>
    <message>
        <source>Data Packing Time</source>
        <translation>Data Packing Time</translation>
    </message>
    <message>
        <source>Data Packing Size</source>
        <translation>Data Packing Size</translation>
    </message>
    <message>
        <source>Safe to remove backup device</source>
        <translation>Safe to remove backup device</translation>
    </message>
    <message>
        <source>Network Event Notification</source>
        <translation>Network Event Notification</translation>
    </message>
    <message>
        <source>PELV</source>
        <translation>PELV</translation>
    </message>
    <message>
        <source>Security Guard Server</source>
        <translation>Security Guard Server</translation>
    </message>
    <message>
        <source>Image Server</source>
        <translation>Image Server</translation>
    </message>
    <message>
        <source>Security Guard Number</source>
        <translation>Security Guard Number</translation>
    </message>
    <message>
        <source>Password Number</source>
        <translation>Password Number</translation>
    </message>
    <message>
        <source>Security Guard Zone</source>
        <translation>Security Guard Zone</translation>
    </message>
    <message>
        <source>Security Guard Control</source>
        <translation>Security Guard Control</translation>
    </message>
    <message>
        <source>Card Reader</source>
        <translation>Card Reader</translation>
    </message>
    <message>
        <source>Signal Server</source>
        <translation>Signal Server</translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation>Customer Number</translation>
    </message>
    <message>
        <source>Machine Number</source>
        <translation>Machine Number</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation>Card Number</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Door Mode Select</source>
        <translation>Door Mode Select</translation>
    </message>
    <message>
        <source>In Delay</source>
        <translation>In Delay</translation>
    </message>
    <message>
        <source>Out Delay</source>
        <translation>Out Delay</translation>
    </message>
    <message>
        <source>Door Close Time</source>
        <translation>Door Close Time</translation>
    </message>
    <message>
        <source>Door State</source>
        <translation>Door State</translation>
    </message>
    <message>
        <source>Siren Time</source>
        <translation>Siren Time</translation>
    </message>
    <message>
        <source>Line Report Time</source>
        <translation>Line Report Time</translation>
    </message>
    <message>
        <source>Retry Communication Count</source>
        <translation>Retry Communication Count</translation>
    </message>
    <message>
        <source>Door Ment</source>
        <translation>Door Ment</translation>
    </message>
    <message>
        <source>Key Pad Select</source>
        <translation>Key Pad Select</translation>
    </message>
    <message>
        <source>Master Number</source>
        <translation>Master Number</translation>
    </message>
    <message>
        <source>Patrol Number</source>
        <translation>Patrol Number</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Alarm Bell</source>
        <translation>Alarm Bell</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Partial Guard Clear</source>
        <translation>Partial Guard Clear</translation>
    </message>
    <message>
        <source>User Input</source>
        <translation>User Input</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Event Log Export</source>
        <translation>Event Log Export</translation>
    </message>
    <message>
        <source>Pelv Motion</source>
        <translation>Pelv Motion</translation>
    </message>
    <message>
        <source>Web Code</source>
        <translation>Web Code</translation>
    </message>
    <message>
        <source>Panic Record</source>
        <translation>Panic Record</translation>
    </message>
    <message>
        <source>Schedule Record</source>
        <translation>Schedule Record</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>Split Mode</source>
        <translation>Split Mode</translation>
    </message>
    <message>
        <source>Split Resolution</source>
        <translation>Split Resolution</translation>
    </message>
    <message>
        <source>Split Quality</source>
        <translation>Split Quality</translation>
    </message>
    <message>
        <source>Split Speed</source>
        <translation>Split Speed</translation>
    </message>
    <message>
        <source>Popup Resolution</source>
        <translation>Popup Resolution</translation>
    </message>
    <message>
        <source>Popup Quality</source>
        <translation>Popup Quality</translation>
    </message>
    <message>
        <source>Popup Speed</source>
        <translation>Popup Speed</translation>
    </message>
    <message>
        <source>Used Port</source>
        <translation>Used Port</translation>
    </message>
    <message>
        <source>Web Server Port</source>
        <translation>Web Server Port</translation>
    </message>
    <message>
        <source>DDNS Address</source>
        <translation>DDNS Address</translation>
    </message>
    <message>
        <source>Playback Screen</source>
        <translation>Playback Screen</translation>
    </message>
    <message>
        <source>Not Use</source>
        <translation>Not Use</translation>
    </message>
    <message>
        <source>Motion + Sensor</source>
        <translation>Motion + Sensor</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <translation>DISK FULL</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>OVERWRITE</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Time/Date</source>
        <translation>Time/Date</translation>
    </message>
    <message>
        <source>Password </source>
        <translation>Password </translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Hard Disk</translation>
    </message>
    <message>
        <source>Default Setup</source>
        <translation>Default Setup</translation>
    </message>
    <message>
        <source>System Management</source>
        <translation>System Management</translation>
    </message>
    <message>
        <source>Button Setup</source>
        <translation>Button Setup</translation>
    </message>
    <message>
        <source>Serial Port Setup</source>
        <translation>Serial Port Setup</translation>
    </message>
    <message>
        <source>Auto Sequence</source>
        <translation>Auto Sequence</translation>
    </message>
    <message>
        <source>Spot Out</source>
        <translation>Spot Out</translation>
    </message>
    <message>
        <source>TV Adjustment</source>
        <translation>TV Adjustment</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Network Codec Setup</source>
        <translation>Network Codec Setup</translation>
    </message>
    <message>
        <source>Camera Title</source>
        <translation>Camera Title</translation>
    </message>
    <message>
        <source>PTZ Setting</source>
        <translation>PTZ Setting</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Record Setting</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>Weekly Schedule</translation>
    </message>
    <message>
        <source>Holiday Record</source>
        <translation>Holiday Record</translation>
    </message>
    <message>
        <source>Motion Detection </source>
        <translation>Motion Detection </translation>
    </message>
    <message>
        <source>Event Action</source>
        <translation>Event Action</translation>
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
        <translation>Factory Setup</translation>
    </message>
    <message>
        <source>F/W Upgrade</source>
        <translation>F/W Upgrade</translation>
    </message>
    <message>
        <source>Configuration BACKUP</source>
        <translation>Configuration BACKUP</translation>
    </message>
    <message>
        <source>Configuration LOAD</source>
        <translation>Configuration LOAD</translation>
    </message>
    <message>
        <source>Auto Key Lock</source>
        <translation>Auto Key Lock</translation>
    </message>
    <message>
        <source>Key Beep</source>
        <translation>Key Beep</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>DNS Address</source>
        <translation>DNS Address</translation>
    </message>
    <message>
        <source>Use Port</source>
        <translation>Use Port</translation>
    </message>
    <message>
        <source>Web Port</source>
        <translation>Web Port</translation>
    </message>
    <message>
        <source>Sensor Input</source>
        <translation>Sensor Input</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Input Type</translation>
    </message>
    <message>
        <source>Motion </source>
        <translation>Motion </translation>
    </message>
    <message>
        <source>Popup Channel</source>
        <translation>Popup Channel</translation>
    </message>
    <message>
        <source>Popup Duration</source>
        <translation>Popup Duration</translation>
    </message>
    <message>
        <source>Relay Out</source>
        <translation>Relay Out</translation>
    </message>
    <message>
        <source>Relay Duration</source>
        <translation>Relay Duration</translation>
    </message>
    <message>
        <source>Internal Buzzer</source>
        <translation>Internal Buzzer</translation>
    </message>
    <message>
        <source>Enter Remocon ID</source>
        <translation>Enter Remocon ID</translation>
    </message>
    <message>
        <source>Push Server</source>
        <translation>Push Server</translation>
    </message>
</context>
</TS>
