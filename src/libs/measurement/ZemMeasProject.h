// ZemMeasProject.h: a measurement project, the store of stages and values behind report pages.
#pragma once

#include <ZemMeasColorScale.h>
#include <ZemMeasCsv.h>
#include <ZemMeasView.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Zem {
class Image;
}

namespace Zem::Measurement {

class SqlConnection;

/// A project cannot be opened, read or written. The text is "project: reason"; a password in a URL is not in it.
class ProjectError : public Exception
{
public:
    using Exception::Exception;
};

enum class OpenMode_t {
    READ,  ///< an existing project; needs no right to write
    WRITE, ///< an existing project
    CREATE ///< as WRITE, and a new project is made where there is none
};

/// What a project knows of a token, apart from its values. A plain value.
struct ProjectToken
{
    std::int64_t id = 0;
    QString name;
    QString title; ///< display text, without the unit
    ColumnType_t type = ColumnType_t::TEXT;
    UnitData unit;    ///< without quantity when there is no unit, or none that can be converted
    QString unitText; ///< empty means none
    unsigned int modified = 0;
};

/// Number in the token's unit; integer, or UTC milliseconds since 1970-01-01; text. By the type of the token.
using StoredValue = std::variant<double, std::int64_t, QString>;

/// The value of a token at a stage. A plain value.
struct StageValue
{
    std::int64_t token = 0; ///< ProjectToken::id
    StoredValue value;
};

/// What a project knows of a series: numbers, or moments, by row instead of by stage. Its type is NUMBER, INTEGER or
/// DATE_TIME. Series of the same table have their rows in common. A plain value.
struct ProjectSeries : ProjectToken
{
    std::int64_t table = 0;
    QString group; ///< name of the table
    std::size_t rows = 0;
};

/// How the columns of a table become tokens.
struct ImportOptions
{
    QString prefix; ///< stands before every token name
    /// The column that holds the number of the stage; without it each row is a stage, in their order.
    QString stageColumn;
    unsigned int firstStage = 1; ///< of rows numbered by their order

    bool operator==(ImportOptions const &) const = default;
};

/// What has become of the table.
struct ImportResult
{
    QStringList tokens;  ///< names, by column; that of the stages is no token
    QStringList changed; ///< those of them whose values changed or are new
    std::size_t stages = 0;
    std::size_t values = 0;
};

/// Which columns of a table become series, and under which name.
struct SeriesOptions
{
    QString group;       ///< name of the table; empty for the base name of the file
    QStringList columns; ///< names in the file; empty for all that hold numbers or moments
};

/// What has become of the columns.
struct SeriesResult
{
    QString group;
    QStringList series;  ///< names, by column
    QStringList columns; ///< names in the file of the same
    QStringList changed; ///< those of them whose values changed or are new
    QStringList skipped; ///< columns that hold neither numbers nor moments
    std::size_t rows = 0;
};

/// An open project: one SQLite file, or a PostgreSQL database by its URL, "postgresql://user:password@host:port/name";
/// ":memory:" with CREATE is a project that lives as long as the object. Each operation sees what other processes have
/// stored until then. All operations but name() may throw ProjectError. To be used from the thread that made it.
class Project
{
public:
    /// Throws ProjectError when there is no project (READ, WRITE), when the place holds something else, when the
    /// project was written by a newer release, is damaged or out of reach.
    Project(QString const &location, OpenMode_t mode);
    ~Project();
    Project(Project const &) = delete;
    Project &operator=(Project const &) = delete;

    /// For messages: the file name, or the URL without its password.
    QString const &name() const;

    /// Numbers of all stages, ascending.
    std::vector<unsigned int> stages() const;
    /// All tokens, in the order in which they came in.
    std::vector<ProjectToken> tokens() const;
    /// All values of a stage; empty when there is no such stage.
    std::vector<StageValue> values(unsigned int stage) const;

    /// The numbers of tokens over all stages, in the base unit. `tokens` holds names with commas in between; one that
    /// ends with "*" stands for all names that begin so. `unit` (never null) receives the unit of the first token. Also
    /// throws ProjectError when a name stands for none, when values are no numbers, or when the quantities differ.
    std::vector<double> numbers(QString const &tokens, UnitData *unit) const;

    /// The numbers of one token by stage, in its unit; moments as UTC milliseconds since 1970-01-01. One entry for each
    /// of `stages`, which are ascending; NaN where there is no value. Throws also for a token of text.
    std::vector<double> numbersByStage(ProjectToken const &token, std::vector<unsigned int> const &stages) const;

    /// All series, in the order in which they came in; none in a project of an older release.
    std::vector<ProjectSeries> series() const;
    /// The numbers of one series by row, in its unit; moments as UTC milliseconds since 1970-01-01. NaN is a missing
    /// value. Nothing else is read. Empty for a series that has gone.
    std::vector<double> seriesNumbers(ProjectSeries const &series) const;

    /// All views, in the order in which they came in; none in a project of an older release.
    std::vector<ProjectView> views() const;
    /// A picture of a view; null when there is none at the stage. Throws also when the file of a picture that is only
    /// linked cannot be read.
    std::unique_ptr<Zem::Image> picture(ProjectView const &view, unsigned int stage, PictureKind_t kind) const;
    /// All point sets, in the order in which they came in; none in a project of an older release.
    std::vector<ProjectPointSet> pointSets() const;
    /// The points of a set at a stage; none when the set has none then.
    PointField points(ProjectPointSet const &set, unsigned int stage) const;
    /// The numbers of one of its columns by row, in the base unit; NaN is a missing value. `unit` (may be null)
    /// receives the unit. None when the set has no points at the stage. Throws also when there is no such column.
    std::vector<double> pointNumbers(ProjectPointSet const &set, QString const &column, unsigned int stage,
                                     UnitData *unit) const;

    /// The colour scale for what the project shows; none when none was stored.
    std::optional<ColorScale> colorScale() const;
    void setColorScale(ColorScale const &scale);

    /// A number that differs from an earlier one when the project has changed in between. Cheap enough to be asked
    /// before every use of something kept: what other processes have changed shows up to a millisecond late.
    std::int64_t revision() const;

    /// Takes a table over, whole or not at all. The names of the columns become token names: blanks turn into "_", and
    /// what is no letter, digit or one of . _ - + \ is dropped. The values of a token that exists are replaced, all of
    /// them; its counter moves only when a value, the type or the unit is not what it was. Throws ImportError when the
    /// stage column is missing or does not hold one whole number for each row.
    ImportResult importTable(CsvTable const &table, ImportOptions const &options = {});

    /// Takes the columns of a table over as series, whole or not at all. A series is named "group.column", by the rules
    /// of token names; a group that exists is replaced, all of it. The counter of a series moves only when a value, the
    /// type or the unit is not what it was; the number it moves to was never used before. Infinite numbers become
    /// missing ones. Throws ImportError when a name of `options` stands for no column, the group is no token text or
    /// holds points, no column holds numbers, or a series would take the name of a token.
    SeriesResult importSeries(CsvTable const &table, SeriesOptions const &options = {});

    /// Takes a PNG, JPEG or TIFF file over in place of the picture that the view has at the stage. The camera of a new
    /// view looks at its pixels: the point (x, y, 0) lies at the pixel (x, y). Throws ImportError when the file is no
    /// picture or not as large as the view, when an overlay is not in colour, or for the number that means no stage.
    void importPicture(QString const &fileName, PictureOptions const &options = {});
    /// Sets the camera of a view, which is made when there is none of this name. Throws ImportError when the view has
    /// pictures of another size, and for a camera without size or with numbers that cannot be stored.
    void setCamera(QString const &view, CameraModel const &camera);
    /// Takes a table over as the points of a set at a stage, whole or not at all; those that the set has at the stage
    /// are replaced. All columns of numbers become series of the group "set.stage". What is there already counts as no
    /// change. Throws ImportError when a column that is named is not there or holds no numbers, when x or y have none,
    /// when another column has a role than at the other stages of the set, when points to be painted between lie on no
    /// grid, or for the number that means no stage.
    PointResult importPoints(CsvTable const &table, PointOptions const &options = {});

private:
    struct Revision;

    /// Runs a change of the project in a transaction, whole or not at all.
    void change(std::function<void()> const &work);
    /// The same for a view, which has no id yet when there is none of this name.
    void changeView(QString const &name, std::function<void(ProjectView *)> const &work);

    std::unique_ptr<SqlConnection> connection_;
    std::unique_ptr<Revision> revision_;
};

/// The group that a table is imported into. Throws ImportError for a group that is no token text.
QString seriesGroup(CsvTable const &table, SeriesOptions const &options);

/// The token name for a column name, empty when nothing of it is left.
QString makeTokenName(QString const &columnName);

} // namespace Zem::Measurement
