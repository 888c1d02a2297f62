<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_ZB_ITEM_LINK</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_LINK_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_LINK_WEB</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_LINK_TEXT</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_LINK_PAGINATION</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_LINK_TOOLS</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_INPUT_FILE</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_INPUT_WEB</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_INPUT_TEXT</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_INPUT_PAGINATION</source>
        <translation>Go to page</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_INPUT_TOOLS</source>
        <translation>Open tool</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_SCAN</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_PAGE_VIEW</source>
        <translation>Page view</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_NUMBER</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_PAGE</source>
        <translation>of the presentation</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_TEXT_LINK</source>
        <translation>Text link</translation>
    </message>
</context>
</TS>
