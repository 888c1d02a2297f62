<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_SLIDE_BACKGROUND</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>ID_SLIDE_DYNAMIC</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_NO</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XWKB</source>
        <translation>News flash</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_HZSS</source>
        <translation>Box in</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_HZZK</source>
        <translation>Box out</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XXJK</source>
        <translation>Uncover down</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XZJK</source>
        <translation>Uncover left</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XYJK</source>
        <translation>Uncover right</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XSJK</source>
        <translation>Uncover up</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_ZXJK</source>
        <translation>Uncover left-down</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_ZSJK</source>
        <translation>Uncover left-up</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_YXJK</source>
        <translation>Uncover right-down</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_YSJK</source>
        <translation>Uncover right-up</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XXTJ</source>
        <translation>Push down</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XZTJ</source>
        <translation>Push left</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XYTJ</source>
        <translation>Push right</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XSTJ</source>
        <translation>Push up</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XXFG</source>
        <translation>Cover down</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XZFG</source>
        <translation>Cover left</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XYFG</source>
        <translation>Cover right</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_XSFG</source>
        <translation>Cover up</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_ZXFG</source>
        <translation>Cover left-down</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_ZSFG</source>
        <translation>Cover left-up</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_YXFG</source>
        <translation>Cover right-down</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_YSFG</source>
        <translation>Cover right-up</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_PHDC</source>
        <translation>Fade smoothly</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_HZDC</source>
        <translation>Fade through black</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_QC</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>ID_SLIDE_EFFECT_HZQC</source>
        <translation>Cut through black</translation>
    </message>
    <message>
        <source>ID_SLIDE_PUREBACKGROUND</source>
        <translation>Solid colour</translation>
    </message>
    <message>
        <source>ID_SLIDE_PICTUREBACKGROUND</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>ID_SLIDE_PICTURESCANBTN</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>ID_SLIDE_SUBJECTBTN</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>ID_SLIDE_ALLAPPLICATION</source>
        <translation>Apply to all slides</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_NO</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_STAFF</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_TIAN</source>
        <translation>Tian grid</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_MI</source>
        <translation>Mi grid</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_COMPOSITION</source>
        <translation>Composition paper</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_PINYIN</source>
        <translation>Pinyin lines</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_NOTE</source>
        <translation>Lined paper</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_WORD</source>
        <translation>Word practice</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_KAI</source>
        <translation>Calligraphy grid</translation>
    </message>
    <message>
        <source>ID_SLIDE_NOTEBOOK_ENGLISH</source>
        <translation>English lines</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ID_Pick_Screen_Color</source>
        <translation>Pick screen colour</translation>
    </message>
</context>
</TS>
