<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TString</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Password </source>
        <translation>Kennwort </translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääää</translation>
    </message>
</context>
<context>
    <name>TOther</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
</context>
</TS>
