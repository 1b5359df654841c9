/*
 * Declares plain QObject classes whose Q_PROPERTY entries publish element properties through the
 * meta-object system, so code that reads and writes properties by name can work on them without a
 * widget. FakeCommon holds what every kind shares: position and size in millimetres, the print
 * flags, and a Name that is the object name. FakeInput adds the data, reference, validation and
 * formula properties of the input kinds, and it owns a FakeLinks object that is reached through
 * ConvertItems. Each Tct class adds only its own kind's properties on top of one of these two
 * bases.
 */
#pragma once

// Stand-ins for the element classes: plain objects that publish the element
// properties by name, so records can be checked without any widget. The
// kind comes from the class name, as for the real elements.
#include <QFont>
#include <QObject>
#include <QStringList>

// A link list object as elements own it: its stored form is Text.
class FakeLinks : public QObject
{
    Q_OBJECT
public:
    // MEMBER makes moc generate both the read and the write for m_text, so the property can be set
    // by name with no accessor; the inherited constructor lets the object take an optional parent.
    Q_PROPERTY(QString Text MEMBER m_text)
public:
    using QObject::QObject;
    // Empty by default, which stands for a list with no links.
    QString m_text;
};

// Shared base of every fake kind. Its class name lacks the Tct prefix, so code that walks only
// Tct-named meta-objects, as GeneratedProperties does, skips the properties declared here.
class FakeCommon : public QObject
{
    Q_OBJECT
public:
    // Name has no member of its own: it reads and writes the QObject object name, so setObjectName
    // and a write to Name change the same value.
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString Hint MEMBER m_Hint)
    QString m_Hint;
    // Geometry is kept in millimetres as doubles; all four start at 0.0 until something writes
    // them.
    Q_PROPERTY(double LeftMM MEMBER m_LeftMM)
    double m_LeftMM = 0.0;
    Q_PROPERTY(double TopMM MEMBER m_TopMM)
    double m_TopMM = 0.0;
    Q_PROPERTY(double WidthMM MEMBER m_WidthMM)
    double m_WidthMM = 0.0;
    Q_PROPERTY(double HeightMM MEMBER m_HeightMM)
    double m_HeightMM = 0.0;
    Q_PROPERTY(bool IsBlank MEMBER m_IsBlank)
    bool m_IsBlank = false;
    // Printable and SecondPrint start true, unlike every other flag in this class.
    Q_PROPERTY(bool Printable MEMBER m_Printable)
    bool m_Printable = true;
    Q_PROPERTY(bool SecondPrint MEMBER m_SecondPrint)
    bool m_SecondPrint = true;

public:
    using QObject::QObject;
    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }
};

// Properties of the input kinds (text, rich text, date, list).
class FakeInput : public FakeCommon
{
    Q_OBJECT
public:
    // Alignment and the colours are plain ints rather than Qt types, so any integer can be stored
    // without a conversion.
    Q_PROPERTY(int Alignment MEMBER m_Alignment)
    int m_Alignment = 0;
    Q_PROPERTY(QFont Font MEMBER m_Font)
    QFont m_Font = QFont();
    Q_PROPERTY(int FontColor MEMBER m_FontColor)
    int m_FontColor = 0;
    Q_PROPERTY(int FontCharset MEMBER m_FontCharset)
    int m_FontCharset = 0;
    Q_PROPERTY(int Color MEMBER m_Color)
    int m_Color = 0;
    Q_PROPERTY(int Group MEMBER m_Group)
    int m_Group = 0;
    Q_PROPERTY(int MaxLength MEMBER m_MaxLength)
    int m_MaxLength = 0;
    Q_PROPERTY(int DataKind MEMBER m_DataKind)
    int m_DataKind = 0;
    Q_PROPERTY(QString DBField MEMBER m_DBField)
    QString m_DBField;
    Q_PROPERTY(int DatasetID MEMBER m_DatasetID)
    int m_DatasetID = 0;
    Q_PROPERTY(bool InitByRef MEMBER m_InitByRef)
    bool m_InitByRef = false;
    Q_PROPERTY(int RefID MEMBER m_RefID)
    int m_RefID = 0;
    Q_PROPERTY(QString RefField MEMBER m_RefField)
    QString m_RefField;
    Q_PROPERTY(bool RefAutoSave MEMBER m_RefAutoSave)
    bool m_RefAutoSave = false;
    Q_PROPERTY(bool RefKeyField MEMBER m_RefKeyField)
    bool m_RefKeyField = false;
    Q_PROPERTY(bool EmptyFilling MEMBER m_EmptyFilling)
    bool m_EmptyFilling = false;
    // A QChar property defaulting to '*'. A string written by name has to convert to a single
    // QChar.
    Q_PROPERTY(QChar EmptyFillChar MEMBER m_EmptyFillChar)
    QChar m_EmptyFillChar = QLatin1Char('*');
    Q_PROPERTY(bool ReadOnly MEMBER m_ReadOnly)
    bool m_ReadOnly = false;
    Q_PROPERTY(bool Required MEMBER m_Required)
    bool m_Required = false;
    Q_PROPERTY(int TextOffset MEMBER m_TextOffset)
    int m_TextOffset = 0;
    Q_PROPERTY(int EvaluateFunc MEMBER m_EvaluateFunc)
    int m_EvaluateFunc = 0;
    Q_PROPERTY(int ValidateFunc MEMBER m_ValidateFunc)
    int m_ValidateFunc = 0;
    Q_PROPERTY(QString FormuleField MEMBER m_FormuleField)
    QString m_FormuleField;
    Q_PROPERTY(QString ConstValue MEMBER m_ConstValue)
    QString m_ConstValue;
    Q_PROPERTY(QString MinValue MEMBER m_MinValue)
    QString m_MinValue;
    Q_PROPERTY(QString MaxValue MEMBER m_MaxValue)
    QString m_MaxValue;
    Q_PROPERTY(QString Text MEMBER m_Text)
    QString m_Text;
    // Read-only, with no WRITE: callers get the pointer and then write into the linked object's
    // Text themselves.
    Q_PROPERTY(QObject *ConvertItems READ ConvertItems)
public:
    using FakeCommon::FakeCommon;
    // Returns the address of the member, so the pointer stays valid for as long as this element
    // lives. m_links is built with no parent, so it does not appear among the element's QObject
    // children.
    QObject *ConvertItems() { return &m_links; }
    FakeLinks m_links;
};

// Declares no properties of its own; the class exists so that its name carries the kind.
class TctEdit : public FakeInput
{
    Q_OBJECT
public:
public:
    using FakeInput::FakeInput;
};

class TctRichEdit : public FakeInput
{
    Q_OBJECT
public:
    // Stores markup beside the plain Text inherited from FakeInput; the two are separate members
    // and writing one leaves the other unchanged.
    Q_PROPERTY(QString RichText MEMBER m_RichText)
    QString m_RichText;

public:
    using FakeInput::FakeInput;
};

class TctDateEdit : public FakeInput
{
    Q_OBJECT
public:
    Q_PROPERTY(bool AutoSize MEMBER m_AutoSize)
    bool m_AutoSize = false;

public:
    using FakeInput::FakeInput;
};

// DropDownCount starts at 10 and ValueStep at 0.0. StrItems holds the list entries as a
// QStringList property.
class TctComboEdit : public FakeInput
{
    Q_OBJECT
public:
    Q_PROPERTY(QStringList StrItems MEMBER m_StrItems)
    QStringList m_StrItems;
    Q_PROPERTY(int DropDownCount MEMBER m_DropDownCount)
    int m_DropDownCount = 10;
    Q_PROPERTY(bool ComplexValue MEMBER m_ComplexValue)
    bool m_ComplexValue = false;
    Q_PROPERTY(bool EditContents MEMBER m_EditContents)
    bool m_EditContents = false;
    Q_PROPERTY(double ValueStep MEMBER m_ValueStep)
    double m_ValueStep = 0.0;

public:
    using FakeInput::FakeInput;
};

// The label derives from FakeCommon, not FakeInput, so it has no data or reference properties. It
// redeclares the font, colour and alignment properties itself.
class TctLabel : public FakeCommon
{
    Q_OBJECT
public:
    Q_PROPERTY(QString Caption MEMBER m_Caption)
    QString m_Caption;
    Q_PROPERTY(QFont Font MEMBER m_Font)
    QFont m_Font = QFont();
    Q_PROPERTY(int FontColor MEMBER m_FontColor)
    int m_FontColor = 0;
    Q_PROPERTY(int FontCharset MEMBER m_FontCharset)
    int m_FontCharset = 0;
    Q_PROPERTY(int Alignment MEMBER m_Alignment)
    int m_Alignment = 0;
    Q_PROPERTY(bool AutoSize MEMBER m_AutoSize)
    bool m_AutoSize = false;
    Q_PROPERTY(bool Transparent MEMBER m_Transparent)
    bool m_Transparent = false;
    Q_PROPERTY(int Color MEMBER m_Color)
    int m_Color = 0;

public:
    using FakeCommon::FakeCommon;
};

class TctLine : public FakeCommon
{
    Q_OBJECT
public:
    Q_PROPERTY(int PenColor MEMBER m_PenColor)
    int m_PenColor = 0;
    Q_PROPERTY(int PenStyle MEMBER m_PenStyle)
    int m_PenStyle = 0;
    // PenWidth starts at 1 here and in TctShape, not 0.
    Q_PROPERTY(int PenWidth MEMBER m_PenWidth)
    int m_PenWidth = 1;
    Q_PROPERTY(int LineDirection MEMBER m_LineDirection)
    int m_LineDirection = 0;

public:
    using FakeCommon::FakeCommon;
};

// Takes the same pen properties as TctLine and adds a brush colour and style.
class TctShape : public FakeCommon
{
    Q_OBJECT
public:
    Q_PROPERTY(int PenColor MEMBER m_PenColor)
    int m_PenColor = 0;
    Q_PROPERTY(int PenStyle MEMBER m_PenStyle)
    int m_PenStyle = 0;
    Q_PROPERTY(int PenWidth MEMBER m_PenWidth)
    int m_PenWidth = 1;
    Q_PROPERTY(int BrushColor MEMBER m_BrushColor)
    int m_BrushColor = 0;
    Q_PROPERTY(int BrushStyle MEMBER m_BrushStyle)
    int m_BrushStyle = 0;

public:
    using FakeCommon::FakeCommon;
};

// FileExt is an empty string by default.
class TctImage : public FakeCommon
{
    Q_OBJECT
public:
    Q_PROPERTY(bool AutoSize MEMBER m_AutoSize)
    bool m_AutoSize = false;
    Q_PROPERTY(bool Stretch MEMBER m_Stretch)
    bool m_Stretch = false;
    Q_PROPERTY(bool Transparent MEMBER m_Transparent)
    bool m_Transparent = false;
    Q_PROPERTY(QString FileExt MEMBER m_FileExt)
    QString m_FileExt;

public:
    using FakeCommon::FakeCommon;
};

// The check box carries its own copies of the data properties (DBField, Group, Required,
// FormuleField, ConstValue). Its conversion settings are three plain properties rather than a
// ConvertItems object. Color defaults to 0xFFFFFF, and CheckInRect, CheckerType and CheckWidth
// start non-zero.
class TctCheckBox : public FakeCommon
{
    Q_OBJECT
public:
    Q_PROPERTY(bool Checked MEMBER m_Checked)
    bool m_Checked = false;
    Q_PROPERTY(int CheckerType MEMBER m_CheckerType)
    int m_CheckerType = 1;
    Q_PROPERTY(int CheckWidth MEMBER m_CheckWidth)
    int m_CheckWidth = 1;
    Q_PROPERTY(bool CheckInRect MEMBER m_CheckInRect)
    bool m_CheckInRect = true;
    Q_PROPERTY(bool ClearBox MEMBER m_ClearBox)
    bool m_ClearBox = false;
    Q_PROPERTY(int Color MEMBER m_Color)
    int m_Color = 0xFFFFFF;
    Q_PROPERTY(int CheckColor MEMBER m_CheckColor)
    int m_CheckColor = 0;
    Q_PROPERTY(int FrameColor MEMBER m_FrameColor)
    int m_FrameColor = 0;
    Q_PROPERTY(bool ReadOnly MEMBER m_ReadOnly)
    bool m_ReadOnly = false;
    Q_PROPERTY(QString DBField MEMBER m_DBField)
    QString m_DBField;
    Q_PROPERTY(int Group MEMBER m_Group)
    int m_Group = 0;
    Q_PROPERTY(bool Required MEMBER m_Required)
    bool m_Required = false;
    Q_PROPERTY(QString FormuleField MEMBER m_FormuleField)
    QString m_FormuleField;
    Q_PROPERTY(QString ConstValue MEMBER m_ConstValue)
    QString m_ConstValue;
    Q_PROPERTY(QString ConvertControl MEMBER m_ConvertControl)
    QString m_ConvertControl;
    Q_PROPERTY(int ConvertType MEMBER m_ConvertType)
    int m_ConvertType = 0;
    Q_PROPERTY(QString ConvertParam MEMBER m_ConvertParam)
    QString m_ConvertParam;

public:
    using FakeCommon::FakeCommon;
};
