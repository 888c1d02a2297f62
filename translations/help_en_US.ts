<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_SYSTEM_QUICK</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>ID_SYSTEM_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ID_SYSTEM_HELP_USERSMANUAL</source>
        <translation>User&apos;s manual</translation>
    </message>
    <message>
        <source>ID_WARNINGBOX_HELPFILES</source>
        <translation>The user&apos;s manual cannot be found.</translation>
    </message>
</context>
</TS>
