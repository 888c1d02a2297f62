<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_SUBJECT_NAMES</source>
        <translation>Subject: </translation>
    </message>
    <message>
        <source>ID_MENUITEM_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ID_ZB_FILE_PRINT</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>ID_ZB_FILE_PRINT_CURRENT</source>
        <translation>Print current page</translation>
    </message>
    <message>
        <source>ID_ZB_FILE_PRINT_ALL</source>
        <translation>Print all pages</translation>
    </message>
    <message>
        <source>ID_ZB_FILE_SAVEAS</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>IDR_ZB_FILE_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>IDR_ZB_FILE_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>ID_ZB_FILE_CLOUD_OPEN</source>
        <translation>Open from the cloud</translation>
    </message>
    <message>
        <source>ID_ZB_FILE_CLOUD_SAVE</source>
        <translation>Save to the cloud</translation>
    </message>
    <message>
        <source>IDR_SETUP</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_CONFIGURATION_INTERFACE</source>
        <translation>Customize the toolbar</translation>
    </message>
    <message>
        <source>ID_SYSTEM_EXIT</source>
        <translation>Exit</translation>
    </message>
</context>
</TS>
