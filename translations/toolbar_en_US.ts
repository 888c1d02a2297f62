<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_TOOLBAR_EXPAND</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>ID_SLIDE_NEW_TRANSPARENT</source>
        <translation>Screen Annotation</translation>
    </message>
    <message>
        <source>ID_SLIDE_FILE_NEW</source>
        <translation>New Page</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_EDIT_DELETE</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>ID_SLIDE_PRE</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>ID_SLIDE_TRANSFORMER_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>ID_ITEM_TEXT_KEYBOARD</source>
        <translation>Text Box</translation>
    </message>
    <message>
        <source>IDR_MAIN_TOOLBAR_PEN_BOX</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_SELECT</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>ID_SLIDE_TRANSFORMER_ROVE</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>IDR_MENU_SHAPE</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>ID_RESOURCE_LIBRARY</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>IDR_ITEM_DELETE</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>ID_TOOLS</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>ID_ZB_EDIT_UNDO</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>ID_ZB_EDIT_REDO</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>ID_SLIDE_SETUP</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>ID_DOCPROCESS_DOC_EMBED</source>
        <translation>Embed</translation>
    </message>
    <message>
        <source>ID_SLIDE_EXIT_PLAY</source>
        <translation>Exit Show</translation>
    </message>
    <message>
        <source>ID_SLIDE_EXIT_TRANSPARENT</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>IDR_SUBJECT</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>ID_ITEM_INSERT</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>ID_SLIDE_INDEX</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>ID_MODE_PREPARE</source>
        <translation>Prepare</translation>
    </message>
    <message>
        <source>ID_SCREENCAPTURER_TO_DESKTOP</source>
        <translation>Screenshot</translation>
    </message>
</context>
</TS>
