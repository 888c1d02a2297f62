<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_MATH_2D_CIRCLE</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>ID_MATH_2D_ELLIPSE</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>ID_MATH_2D_RECTANGLE</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>ID_MATH_2D_NormalQuadrilateral</source>
        <translation>Quadrilateral</translation>
    </message>
    <message>
        <source>ID_MATH_2D_EQUILATERAL_TRIANGLE</source>
        <translation>Equilateral triangle</translation>
    </message>
    <message>
        <source>ID_MATH_2D_NormalTrilateral</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>ID_MATH_2D_SEGMENT</source>
        <translation>Line segment</translation>
    </message>
    <message>
        <source>ID_MATH_2D_SEGMENT_WITH1ARROW</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>ID_MATH_2D_SEGMENT_XU</source>
        <translation>Dashed line</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_IMAGECUT</source>
        <translation>Image cut</translation>
    </message>
    <message>
        <source>IDR_ZB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ID_ZB_COMPLETE</source>
        <translation>Complete</translation>
    </message>
</context>
</TS>
