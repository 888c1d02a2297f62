<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_RESOURCE_SYSTEM_MATERIAL</source>
        <translation>System materials</translation>
    </message>
    <message>
        <source>ID_RESOURCE_COMPUTER</source>
        <translation>My computer</translation>
    </message>
    <message>
        <source>ID_RESOURCE_CLOUD_EDU</source>
        <translation>Cloud classroom</translation>
    </message>
    <message>
        <source>ID_RESOURCE_CLOUD_MATERIAL</source>
        <translation>Cloud materials</translation>
    </message>
    <message>
        <source>ID_RESOURCE_CLOUD_QUESTION</source>
        <translation>Question bank</translation>
    </message>
    <message>
        <source>ID_RESOURCE_CLOUD_CUSTOMQUESTION</source>
        <translation>My questions</translation>
    </message>
    <message>
        <source>ID_NOTATION_POPUP_MESSAGEBOX</source>
        <translation>Please select an object first</translation>
    </message>
    <message>
        <source>IDR_ZB_SENDMAIL</source>
        <translation>Send by mail</translation>
    </message>
    <message>
        <source>IDR_ZB_SENDMAIL_ZBTX</source>
        <translation>Send as lesson file</translation>
    </message>
    <message>
        <source>IDR_ZB_SENDMAIL_PDF</source>
        <translation>Send as PDF</translation>
    </message>
    <message>
        <source>IDR_ZB_SENDMAIL_PPT</source>
        <translation>Send as PPT</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_EDIT_PASTE</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_EDIT_CLEARCLIPBOARD</source>
        <translation>Clear clipboard</translation>
    </message>
</context>
</TS>
