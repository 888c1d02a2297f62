<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_CUSTOMIZE_TITLE</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_ADD_TO_TOOLBAR</source>
        <translation>Drag a command onto the toolbar to add it</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_CATEGORIES</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_COMMANDS</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_MAIN_TOOLBAR</source>
        <translation>Main toolbar</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_CLOSE</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
