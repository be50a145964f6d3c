// The same store on a PostgreSQL server. Run by hand: the environment variable ZEM_TEST_POSTGRESQL names a database
// that may be emptied, "postgresql://user:password@host:port/name".
#include "project_support.h"

#include <ZemMeasTokenInterface.h>

#include <QtCore/QUrl>

using namespace Zem::Measurement;

namespace {

class ProjectServer : public ProjectTest
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(location_.isEmpty()) << "ZEM_TEST_POSTGRESQL is not set";
        for (char const *const table : {"zem_project", "stage", "token", "value"}) {
            execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(table)));
        }
    }

    void execute(QString const &statement) const
    {
        QUrl const url(location_);
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("raw"));
            database.setHostName(url.host());
            database.setPort(url.port(5432));
            database.setUserName(url.userName());
            database.setPassword(url.password());
            database.setDatabaseName(url.path().mid(1));
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            ASSERT_TRUE(query.exec(statement));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }

    QString location_ = qEnvironmentVariable("ZEM_TEST_POSTGRESQL");
};

} // namespace

TEST_F(ProjectServer, keepsValuesOfEachType)
{
    Project(location_, OpenMode_t::CREATE)
        .importTable(
            parse("force [kN],small,n,note,when\n0.20060000000012224,1e-300,7,\"it's a \\ 'x'\",2017-07-26\n,,,,\n"
                  "2.5,-1e300,-8,y,1965-01-01\n"));

    Project const project(location_, OpenMode_t::READ);

    EXPECT_EQ(project.stages(), (Stages{1, 2}));
    EXPECT_EQ(valueOf(project, "force", 1), "0.20060000000012224");
    EXPECT_EQ(valueOf(project, "small", 1), "1e-300");
    EXPECT_EQ(valueOf(project, "small", 2), "-1.0000000000000001e+300");
    EXPECT_EQ(valueOf(project, "n", 2), "-8");
    EXPECT_EQ(valueOf(project, "note", 1), "it's a \\ 'x'");
    EXPECT_EQ(valueOf(project, "when", 2), std::to_string(-1826LL * 86'400'000)); // five years, one of them a leap year
    EXPECT_EQ(tokenOf(project, "force").unit.getUnitName(), QStringLiteral("kN"));
}

TEST_F(ProjectServer, refusesReadingWhereThereIsNoProject)
{
    EXPECT_TRUE(errorOf([this] {
                    Project project(location_, OpenMode_t::READ);
                }).ends_with(": this is no measurement project"));
}

TEST_F(ProjectServer, storesNothingWhenAnImportFails)
{
    Project project(location_, OpenMode_t::CREATE);
    project.importTable(parse("a,b\n1,x\n"));
    execute(QStringLiteral("ALTER TABLE token ADD CONSTRAINT no_c CHECK (name <> 'c')"));

    EXPECT_NE(errorOf([&] { project.importTable(parse("a,c\n5,y\n")); }).find("no_c"), std::string::npos);
    EXPECT_EQ(valueOf(project, "a", 1), "1");
    EXPECT_EQ(project.importTable(parse("a\n6\n")).changed, (QStringList{QStringLiteral("a")}));
}

TEST_F(ProjectServer, tokensFollowChangesByAnotherConnection)
{
    Project writer(location_, OpenMode_t::CREATE);
    writer.importTable(parse("a,b\n1,x\n2,y\n"));
    Project const reader(location_, OpenMode_t::READ);
    ProjectTokenInterface const tokens(&reader);
    unsigned int const before = tokens.getModifiedCounter(QStringLiteral("a"));
    unsigned int const unchanged = tokens.getModifiedCounter(QStringLiteral("b"));

    writer.importTable(parse("a,b\n1,x\n7,y\n"));
    while (tokens.getModifiedCounter(QStringLiteral("a")) == before) { // up to a millisecond late
    }

    EXPECT_EQ(tokens.getValue(QStringLiteral("a"), Zem::IndexIdentifier::NO_INDEX, Zem::StageIdentifier(2)),
              Zem::Value(7));
    EXPECT_EQ(tokens.getModifiedCounter(QStringLiteral("b")), unchanged);
}
