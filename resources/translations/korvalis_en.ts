<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Conexiune Intrerupta">
        <source>Conexiune Intrerupta</source>
        <translation>Connection Lost</translation>
    </message>
    <message id="Conexiune">
        <source>Conexiune</source>
        <translation>Connection</translation>
    </message>
    <message id="Eroare Socket">
        <source>Eroare Socket</source>
        <translation>Socket Error</translation>
    </message>
    <message id="Incepe">
        <source>Incepe</source>
        <translation>Start</translation>
    </message>
    <message id="Incercati un joc nou ?">
        <source>Incercati un joc nou ?</source>
        <translation>Try a new game ?</translation>
    </message>
    <message id="Computer ?">
        <source>Computer ?</source>
        <translation>Computer ?</translation>
    </message>
    <message id="Adversarul a renutat">
        <source>Adversarul a renutat</source>
        <translation>The opponent gave up</translation>
    </message>
    <message id="Arata Chatul">
        <source>Arata Chatul</source>
        <translation>Show Chat</translation>
    </message>
    <message id="Nici un Avion">
        <source>Nici un Avion</source>
        <translation>No Aircraft</translation>
    </message>
    <message id="Un Avion">
        <source>Un Avion</source>
        <translation>One Aircraft</translation>
    </message>
    <message id="Doua Avioane">
        <source>Doua Avioane</source>
        <translation>Two Aircraft</translation>
    </message>
    <message id="Trei Avioane">
        <source>Trei Avioane</source>
        <translation>Three Aircraft</translation>
    </message>
    <message id=" (verificat)">
        <source> (verificat)</source>
        <translation> (verified)</translation>
    </message>
    <message id="Exista o conexiune activa, deconectati ?">
        <source>Exista o conexiune activa, deconectati ?</source>
        <translation>A connection is open, disconnect ?</translation>
    </message>
    <message id="Adversarul nu respecta regulile jocului">
        <source>Adversarul nu respecta regulile jocului</source>
        <translation>The opponent breaks the rules of the game</translation>
    </message>
    <message id="Ascunde">
        <source>Ascunde</source>
        <translation>Hide</translation>
    </message>
    <message id="Arata">
        <source>Arata</source>
        <translation>Show</translation>
    </message>
    <message id="Flota adversarului nu respecta regulile jocului">
        <source>Flota adversarului nu respecta regulile jocului</source>
        <translation>The opponent's fleet breaks the rules of the game</translation>
    </message>
    <message id="avion">
        <source>avion</source>
        <translation>aircraft</translation>
    </message>
    <message id="cabina">
        <source>cabina</source>
        <translation>cockpit</translation>
    </message>
    <message id="apa">
        <source>apa</source>
        <translation>water</translation>
    </message>
    <message id="flota aratata la sfarsit nu este cea pecetluita la inceputul jocului.">
        <source>flota aratata la sfarsit nu este cea pecetluita la inceputul jocului.</source>
        <translation>the fleet shown at the end is not the one sealed at the start of the game.</translation>
    </message>
    <message id="a mintit la bomba din %1: a spus %2, dar acolo era %3.">
        <source>a mintit la bomba din %1: a spus %2, dar acolo era %3.</source>
        <translation>lied about the bomb on %1: said %2, but there was %3.</translation>
    </message>
    <message id="raspunsul pentru %1 nu se potriveste cu nicio asezare a trei avioane, dupa raspunsurile de pana acum.">
        <source>raspunsul pentru %1 nu se potriveste cu nicio asezare a trei avioane, dupa raspunsurile de pana acum.</source>
        <translation>the answer for %1 fits no placing of three aircraft, after the answers so far.</translation>
    </message>
    <message id="avioanele lui ies din tabla sau se suprapun.">
        <source>avioanele lui ies din tabla sau se suprapun.</source>
        <translation>their aircraft leave the board or overlap.</translation>
    </message>
    <message id="nu si-a aratat flota la sfarsitul jocului.">
        <source>nu si-a aratat flota la sfarsitul jocului.</source>
        <translation>did not show their fleet at the end of the game.</translation>
    </message>
    <message id="nu a raspuns in %1 de secunde la bomba din %2.">
        <source>nu a raspuns in %1 de secunde la bomba din %2.</source>
        <translation>did not answer within %1 seconds to the bomb on %2.</translation>
    </message>
    <message id="a raspuns la o bomba pe care nu a primit-o.">
        <source>a raspuns la o bomba pe care nu a primit-o.</source>
        <translation>answered a bomb they did not receive.</translation>
    </message>
    <message id="a pecetluit a doua flota in acelasi joc.">
        <source>a pecetluit a doua flota in acelasi joc.</source>
        <translation>sealed a second fleet in the same game.</translation>
    </message>
    <message id="a trimis inapoi pecetea flotei noastre.">
        <source>a trimis inapoi pecetea flotei noastre.</source>
        <translation>sent back the seal of our fleet.</translation>
    </message>
    <message id="a bombardat cand nu era randul lui.">
        <source>a bombardat cand nu era randul lui.</source>
        <translation>bombed when it was not their turn.</translation>
    </message>
    <message id="a bombardat o casuta din afara tablei sau bombardata deja.">
        <source>a bombardat o casuta din afara tablei sau bombardata deja.</source>
        <translation>bombed a square outside the board or bombed already.</translation>
    </message>
    <message id="si-a aratat flota inainte de sfarsitul jocului.">
        <source>si-a aratat flota inainte de sfarsitul jocului.</source>
        <translation>showed their fleet before the end of the game.</translation>
    </message>
    <message id="a trimis un mesaj stricat.">
        <source>a trimis un mesaj stricat.</source>
        <translation>sent a broken message.</translation>
    </message>
    <message id="Adversarul a trisat: ">
        <source>Adversarul a trisat: </source>
        <translation>The opponent cheated: </translation>
    </message>
    <message id="Jocul in retea nu poate porni: modulul de retea (%1) nu a fost gasit.">
        <source>Jocul in retea nu poate porni: modulul de retea (%1) nu a fost gasit.</source>
        <translation>Network play cannot start: the network module (%1) was not found.</translation>
    </message>
    <message id="Jocul in retea nu poate porni: modulul de retea (%1) nu se poate incarca.">
        <source>Jocul in retea nu poate porni: modulul de retea (%1) nu se poate incarca.</source>
        <translation>Network play cannot start: the network module (%1) cannot be loaded.</translation>
    </message>
    <message id="Jocul in retea nu poate porni: modulul de retea (%1) este al altei versiuni.">
        <source>Jocul in retea nu poate porni: modulul de retea (%1) este al altei versiuni.</source>
        <translation>Network play cannot start: the network module (%1) belongs to another version.</translation>
    </message>
    <message id="deschideti portul %1 de mana in router, sau jucati in aceeasi retea">
        <source>deschideti portul %1 de mana in router, sau jucati in aceeasi retea</source>
        <translation>open port %1 on the router by hand, or play on the same network</translation>
    </message>
    <message id="Routerul este rugat sa deschida portul...">
        <source>Routerul este rugat sa deschida portul...</source>
        <translation>Asking the router to open the port...</translation>
    </message>
    <message id="Adresa pentru internet: %1 : %2">
        <source>Adresa pentru internet: %1 : %2</source>
        <translation>Address for the internet: %1 : %2</translation>
    </message>
    <message id="Niciun router nu raspunde: ">
        <source>Niciun router nu raspunde: </source>
        <translation>No router answers: </translation>
    </message>
    <message id="Routerul nu deschide portul: ">
        <source>Routerul nu deschide portul: </source>
        <translation>The router does not open the port: </translation>
    </message>
    <message id="Routerul nu are o adresa publica">
        <source>Routerul nu are o adresa publica</source>
        <translation>The router has no public address</translation>
    </message>
    <message id="Routerul are adresa privata sau impartita %1">
        <source>Routerul are adresa privata sau impartita %1</source>
        <translation>The router has the private or shared address %1</translation>
    </message>
    <message id=": din internet nu se ajunge aici; jucati in aceeasi retea">
        <source>: din internet nu se ajunge aici; jucati in aceeasi retea</source>
        <translation>: this computer cannot be reached from the internet; play on the same network</translation>
    </message>
    <message id="Portul %1 este deschis in router spre alt calculator: alegeti alt port">
        <source>Portul %1 este deschis in router spre alt calculator: alegeti alt port</source>
        <translation>Port %1 is open on the router to another computer: choose another port</translation>
    </message>
    <message id="Serverul a refuzat conexiunea (nu asteapta pe acest port).">
        <source>Serverul a refuzat conexiunea (nu asteapta pe acest port).</source>
        <translation>The server refused the connection (it is not waiting on this port).</translation>
    </message>
    <message id="Calculatorul cautat nu a fost gasit.">
        <source>Calculatorul cautat nu a fost gasit.</source>
        <translation>The computer looked for was not found.</translation>
    </message>
    <message id="Serverul nu raspunde.">
        <source>Serverul nu raspunde.</source>
        <translation>The server does not answer.</translation>
    </message>
    <message id="Portul este deja folosit de alt program.">
        <source>Portul este deja folosit de alt program.</source>
        <translation>The port is already used by another program.</translation>
    </message>
    <message id="Portul nu poate fi folosit (acces interzis).">
        <source>Portul nu poate fi folosit (acces interzis).</source>
        <translation>The port cannot be used (access denied).</translation>
    </message>
    <message id="Eroare de retea: ">
        <source>Eroare de retea: </source>
        <translation>Network error: </translation>
    </message>
    <message id="Portul trebuie sa fie intre 1 si 65535">
        <source>Portul trebuie sa fie intre 1 si 65535</source>
        <translation>The port must be between 1 and 65535</translation>
    </message>
    <message id="nu mai este loc pe disc">
        <source>nu mai este loc pe disc</source>
        <translation>the disk is full</translation>
    </message>
    <message id="fisierul ar depasi marimea permisa">
        <source>fisierul ar depasi marimea permisa</source>
        <translation>the file would exceed the size allowed</translation>
    </message>
    <message id="acces interzis">
        <source>acces interzis</source>
        <translation>access denied</translation>
    </message>
    <message id="discul este protejat la scriere">
        <source>discul este protejat la scriere</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message id="dosarul sau fisierul nu exista">
        <source>dosarul sau fisierul nu exista</source>
        <translation>the folder or the file does not exist</translation>
    </message>
    <message id="eroare de scriere pe disc">
        <source>eroare de scriere pe disc</source>
        <translation>disk write error</translation>
    </message>
    <message id="eroare necunoscuta">
        <source>eroare necunoscuta</source>
        <translation>unknown error</translation>
    </message>
    <message id="fisierul este o legatura simbolica">
        <source>fisierul este o legatura simbolica</source>
        <translation>the file is a symbolic link</translation>
    </message>
    <message id="fisierul apartine altui utilizator">
        <source>fisierul apartine altui utilizator</source>
        <translation>the file belongs to another user</translation>
    </message>
    <message id="fisierul nu poate fi scris">
        <source>fisierul nu poate fi scris</source>
        <translation>the file cannot be written</translation>
    </message>
    <message id="Despre">
        <source>Despre</source>
        <translation>About</translation>
    </message>
    <message id="Korvalis — joc de strategie">
        <source>Korvalis — joc de strategie</source>
        <translation>Korvalis — a strategy game</translation>
    </message>
    <message id="Echipa Korvalis">
        <source>Echipa Korvalis</source>
        <translation>The Korvalis team</translation>
    </message>
    <message id="Tabla proprie: numele dumneavoastra si cate avioane aveti">
        <source>Tabla proprie: numele dumneavoastra si cate avioane aveti</source>
        <translation>Your board: your name and how many aircraft you have</translation>
    </message>
    <message id="Tabla adversarului: numele lui si cate avioane mai are">
        <source>Tabla adversarului: numele lui si cate avioane mai are</source>
        <translation>The opponent's board: their name and how many aircraft they have left</translation>
    </message>
    <message id="Tabla proprie">
        <source>Tabla proprie</source>
        <translation>Your board</translation>
    </message>
    <message id="Tabla adversarului">
        <source>Tabla adversarului</source>
        <translation>The opponent's board</translation>
    </message>
    <message id="Fixeaza flota; apoi ascunde sau arata tabla proprie">
        <source>Fixeaza flota; apoi ascunde sau arata tabla proprie</source>
        <translation>Fixes the fleet; then hides or shows your board</translation>
    </message>
    <message id="Ia inapoi ultimul avion asezat">
        <source>Ia inapoi ultimul avion asezat</source>
        <translation>Takes back the last aircraft placed</translation>
    </message>
    <message id="Deschide sau inchide portiunea pentru chat">
        <source>Deschide sau inchide portiunea pentru chat</source>
        <translation>Opens or closes the chat area</translation>
    </message>
    <message id="Pregateste o bomba pentru tabla adversarului">
        <source>Pregateste o bomba pentru tabla adversarului</source>
        <translation>Arms a bomb for the opponent's board</translation>
    </message>
    <message id="Sterge notitele de pe tabla adversarului">
        <source>Sterge notitele de pe tabla adversarului</source>
        <translation>Clears the notes on the opponent's board</translation>
    </message>
    <message id="La sfarsitul unui joc in retea: inca un joc">
        <source>La sfarsitul unui joc in retea: inca un joc</source>
        <translation>At the end of a network game: one more game</translation>
    </message>
    <message id="La sfarsitul unui joc in retea: gata, terminam">
        <source>La sfarsitul unui joc in retea: gata, terminam</source>
        <translation>At the end of a network game: that's it, we finish</translation>
    </message>
    <message id="Mesajele schimbate cu adversarul">
        <source>Mesajele schimbate cu adversarul</source>
        <translation>The messages exchanged with the opponent</translation>
    </message>
    <message id="Mesajele chatului">
        <source>Mesajele chatului</source>
        <translation>The chat's messages</translation>
    </message>
    <message id="Mesajele primite si trimise, cele mai noi la sfarsit">
        <source>Mesajele primite si trimise, cele mai noi la sfarsit</source>
        <translation>The messages received and sent, the newest at the end</translation>
    </message>
    <message id="Mesaj nou">
        <source>Mesaj nou</source>
        <translation>New message</translation>
    </message>
    <message id="Scrieti un mesaj si apasati Enter pentru a-l trimite">
        <source>Scrieti un mesaj si apasati Enter pentru a-l trimite</source>
        <translation>Type a message and press Enter to send it</translation>
    </message>
    <message id="Gradul de dificultate">
        <source>Gradul de dificultate</source>
        <translation>The difficulty level</translation>
    </message>
    <message id="Cat de des priveste calculatorul pe furis">
        <source>Cat de des priveste calculatorul pe furis</source>
        <translation>How often the computer secretly peeks</translation>
    </message>
    <message id="De la 1 (usor) la 10 (greu)">
        <source>De la 1 (usor) la 10 (greu)</source>
        <translation>From 1 (easy) to 10 (hard)</translation>
    </message>
    <message id="Calculatorul nu se uita niciodata pe tabla dumneavoastra">
        <source>Calculatorul nu se uita niciodata pe tabla dumneavoastra</source>
        <translation>The computer never looks at your board</translation>
    </message>
    <message id="Numele dumneavoastra in joc">
        <source>Numele dumneavoastra in joc</source>
        <translation>Your name in the game</translation>
    </message>
    <message id="Nume (nick)">
        <source>Nume (nick)</source>
        <translation>Name (nick)</translation>
    </message>
    <message id="Numele dumneavoastra; gol inseamna Om">
        <source>Numele dumneavoastra; gol inseamna Om</source>
        <translation>Your name; empty means Om</translation>
    </message>
    <message id="Incepe jocul impotriva calculatorului">
        <source>Incepe jocul impotriva calculatorului</source>
        <translation>Starts the game against the computer</translation>
    </message>
    <message id="Inchide fereastra fara sa inceapa un joc">
        <source>Inchide fereastra fara sa inceapa un joc</source>
        <translation>Closes the window without starting a game</translation>
    </message>
    <message id="Ajutor">
        <source>Ajutor</source>
        <translation>Help</translation>
    </message>
    <message id="Ajutor despre jocul impotriva calculatorului">
        <source>Ajutor despre jocul impotriva calculatorului</source>
        <translation>Help about the game against the computer</translation>
    </message>
    <message id="Culoarea corpului avioanelor">
        <source>Culoarea corpului avioanelor</source>
        <translation>The colour of the aircraft's bodies</translation>
    </message>
    <message id="Culoarea cabinei avioanelor">
        <source>Culoarea cabinei avioanelor</source>
        <translation>The colour of the aircraft's cockpits</translation>
    </message>
    <message id="Culoarea patratelei aratate">
        <source>Culoarea patratelei aratate</source>
        <translation>The colour of the square pointed at</translation>
    </message>
    <message id="Culoarea corpului">
        <source>Culoarea corpului</source>
        <translation>The body's colour</translation>
    </message>
    <message id="Clic pentru a alege culoarea corpului avioanelor">
        <source>Clic pentru a alege culoarea corpului avioanelor</source>
        <translation>Click to choose the colour of the aircraft's bodies</translation>
    </message>
    <message id="Culoarea cabinei">
        <source>Culoarea cabinei</source>
        <translation>The cockpit's colour</translation>
    </message>
    <message id="Clic pentru a alege culoarea cabinei avioanelor">
        <source>Clic pentru a alege culoarea cabinei avioanelor</source>
        <translation>Click to choose the colour of the aircraft's cockpits</translation>
    </message>
    <message id="Culoarea indexului">
        <source>Culoarea indexului</source>
        <translation>The index's colour</translation>
    </message>
    <message id="Clic pentru a alege culoarea patratelei aratate">
        <source>Clic pentru a alege culoarea patratelei aratate</source>
        <translation>Click to choose the colour of the square pointed at</translation>
    </message>
    <message id="Pastreaza culorile alese">
        <source>Pastreaza culorile alese</source>
        <translation>Keeps the colours chosen</translation>
    </message>
    <message id="Inchide fereastra fara sa schimbe culorile">
        <source>Inchide fereastra fara sa schimbe culorile</source>
        <translation>Closes the window without changing the colours</translation>
    </message>
    <message id="Pune inapoi culorile de la inceput">
        <source>Pune inapoi culorile de la inceput</source>
        <translation>Puts back the colours of the start</translation>
    </message>
    <message id="Ajutor despre culori">
        <source>Ajutor despre culori</source>
        <translation>Help about the colours</translation>
    </message>
    <message id="Ce se intampla cu conexiunea">
        <source>Ce se intampla cu conexiunea</source>
        <translation>What is happening with the connection</translation>
    </message>
    <message id="Starea conexiunii cu serverul">
        <source>Starea conexiunii cu serverul</source>
        <translation>The state of the connection to the server</translation>
    </message>
    <message id="Numele calculatorului serverului">
        <source>Numele calculatorului serverului</source>
        <translation>The name of the server's computer</translation>
    </message>
    <message id="User (Server)">
        <source>User (Server)</source>
        <translation>User (Server)</translation>
    </message>
    <message id="Numele calculatorului pe care asteapta serverul">
        <source>Numele calculatorului pe care asteapta serverul</source>
        <translation>The name of the computer the server waits on</translation>
    </message>
    <message id="Alegeti daca dati numele sau adresa serverului">
        <source>Alegeti daca dati numele sau adresa serverului</source>
        <translation>Choose whether you give the server's name or address</translation>
    </message>
    <message id="Conectare dupa numele calculatorului serverului">
        <source>Conectare dupa numele calculatorului serverului</source>
        <translation>Connect by the name of the server's computer</translation>
    </message>
    <message id="Conectare dupa adresa IP a serverului">
        <source>Conectare dupa adresa IP a serverului</source>
        <translation>Connect by the server's IP address</translation>
    </message>
    <message id="Adresa IP a serverului">
        <source>Adresa IP a serverului</source>
        <translation>The server's IP address</translation>
    </message>
    <message id="IP (Server)">
        <source>IP (Server)</source>
        <translation>IP (Server)</translation>
    </message>
    <message id="Adresa IP a serverului, de exemplu 192.168.1.20">
        <source>Adresa IP a serverului, de exemplu 192.168.1.20</source>
        <translation>The server's IP address, for example 192.168.1.20</translation>
    </message>
    <message id="Portul pe care asteapta serverul">
        <source>Portul pe care asteapta serverul</source>
        <translation>The port the server waits on</translation>
    </message>
    <message id="Port (Server)">
        <source>Port (Server)</source>
        <translation>Port (Server)</translation>
    </message>
    <message id="Portul serverului, de obicei 33247">
        <source>Portul serverului, de obicei 33247</source>
        <translation>The server's port, usually 33247</translation>
    </message>
    <message id="Numele dumneavoastra; gol inseamna numele calculatorului">
        <source>Numele dumneavoastra; gol inseamna numele calculatorului</source>
        <translation>Your name; empty means the computer's name</translation>
    </message>
    <message id="Se conecteaza la server">
        <source>Se conecteaza la server</source>
        <translation>Connects to the server</translation>
    </message>
    <message id="Inchide fereastra">
        <source>Inchide fereastra</source>
        <translation>Closes the window</translation>
    </message>
    <message id="Ajutor despre conectarea la un server">
        <source>Ajutor despre conectarea la un server</source>
        <translation>Help about connecting to a server</translation>
    </message>
    <message id="Serverele din reteaua locala care asteapta un adversar">
        <source>Serverele din reteaua locala care asteapta un adversar</source>
        <translation>The servers of the local network that wait for an opponent</translation>
    </message>
    <message id="Jocuri in retea">
        <source>Jocuri in retea</source>
        <translation>Games on the network</translation>
    </message>
    <message id="Serverele din reteaua locala care asteapta un adversar; alegeti unul pentru a-i scrie adresa si portul">
        <source>Serverele din reteaua locala care asteapta un adversar; alegeti unul pentru a-i scrie adresa si portul</source>
        <translation>The servers of the local network that wait for an opponent; choose one to fill in its address and port</translation>
    </message>
    <message id="Ce face serverul">
        <source>Ce face serverul</source>
        <translation>What the server is doing</translation>
    </message>
    <message id="Starea serverului si adresele la care asteapta">
        <source>Starea serverului si adresele la care asteapta</source>
        <translation>The server's state and the addresses it waits at</translation>
    </message>
    <message id="Portul Serverului">
        <source>Portul Serverului</source>
        <translation>Server Port</translation>
    </message>
    <message id="Porneste serverul si asteapta un adversar">
        <source>Porneste serverul si asteapta un adversar</source>
        <translation>Starts the server and waits for an opponent</translation>
    </message>
    <message id="Opreste serverul si inchide fereastra">
        <source>Opreste serverul si inchide fereastra</source>
        <translation>Stops the server and closes the window</translation>
    </message>
    <message id="Incepe jocul cu adversarul conectat">
        <source>Incepe jocul cu adversarul conectat</source>
        <translation>Starts the game with the opponent connected</translation>
    </message>
    <message id="Refuza adversarul conectat; serverul asteapta mai departe">
        <source>Refuza adversarul conectat; serverul asteapta mai departe</source>
        <translation>Refuses the opponent connected; the server goes on waiting</translation>
    </message>
    <message id="Calculatoarele din reteaua locala vad serverul in lista lor de jocuri">
        <source>Calculatoarele din reteaua locala vad serverul in lista lor de jocuri</source>
        <translation>The computers of the local network see the server in their games list</translation>
    </message>
    <message id="Routerul este rugat sa deschida portul, ca un prieten din internet sa se poata conecta">
        <source>Routerul este rugat sa deschida portul, ca un prieten din internet sa se poata conecta</source>
        <translation>The router is asked to open the port, so that a friend on the internet can connect</translation>
    </message>
    <message id="Adresa si portul de dat unui prieten din internet, sau de ce nu exista">
        <source>Adresa si portul de dat unui prieten din internet, sau de ce nu exista</source>
        <translation>The address and port to give a friend on the internet, or why there is none</translation>
    </message>
    <message id="Ajutor despre crearea unui server">
        <source>Ajutor despre crearea unui server</source>
        <translation>Help about creating a server</translation>
    </message>
    <message id="Lista jocurilor">
        <source>Lista jocurilor</source>
        <translation>The games list</translation>
    </message>
    <message id="Fiecare joc terminat: numele, data, rezultatul si bombele">
        <source>Fiecare joc terminat: numele, data, rezultatul si bombele</source>
        <translation>Every finished game: the names, the date, the result and the bombs</translation>
    </message>
    <message id="Cate jocuri sunt in lista">
        <source>Cate jocuri sunt in lista</source>
        <translation>How many games are in the list</translation>
    </message>
    <message id="Cate jocuri ati castigat">
        <source>Cate jocuri ati castigat</source>
        <translation>How many games you have won</translation>
    </message>
    <message id="Castigate">
        <source>Castigate</source>
        <translation>Won</translation>
    </message>
    <message id="Sterge lista de jocuri">
        <source>Sterge lista de jocuri</source>
        <translation>Deletes the games list</translation>
    </message>
    <message id="Inchide lista">
        <source>Inchide lista</source>
        <translation>Closes the list</translation>
    </message>
    <message id="Ajutor despre lista de jocuri">
        <source>Ajutor despre lista de jocuri</source>
        <translation>Help about the games list</translation>
    </message>
    <message id="cabina lovita">
        <source>cabina lovita</source>
        <translation>cockpit hit</translation>
    </message>
    <message id="avion lovit">
        <source>avion lovit</source>
        <translation>aircraft hit</translation>
    </message>
    <message id="ratat">
        <source>ratat</source>
        <translation>missed</translation>
    </message>
    <message id="gol">
        <source>gol</source>
        <translation>empty</translation>
    </message>
    <message id="lovit">
        <source>lovit</source>
        <translation>hit</translation>
    </message>
    <message id="banuit">
        <source>banuit</source>
        <translation>guessed</translation>
    </message>
    <message id="marcat">
        <source>marcat</source>
        <translation>marked</translation>
    </message>
    <message id="necunoscut">
        <source>necunoscut</source>
        <translation>unknown</translation>
    </message>
    <message id="Culori">
        <source>Culori</source>
        <translation>Colours</translation>
    </message>
    <message id="Corp Avion :">
        <source>Corp Avion :</source>
        <translation>Body :</translation>
    </message>
    <message id="Cap Avion :">
        <source>Cap Avion :</source>
        <translation>Cockpit :</translation>
    </message>
    <message id="Index Pozitie :">
        <source>Index Pozitie :</source>
        <translation>Position :</translation>
    </message>
    <message id="Accepta">
        <source>Accepta</source>
        <translation>Accept</translation>
    </message>
    <message id="Renunta">
        <source>Renunta</source>
        <translation>Cancel</translation>
    </message>
    <message id="Reseteaza">
        <source>Reseteaza</source>
        <translation>Reset</translation>
    </message>
    <message id="Clculator">
        <source>Clculator</source>
        <translation>Computer</translation>
    </message>
    <message id="Fara privire">
        <source>Fara privire</source>
        <translation>No peeking</translation>
    </message>
    <message id="Grad de Dificultate : ">
        <source>Grad de Dificultate : </source>
        <translation>Difficulty Level : </translation>
    </message>
    <message id="Conectare">
        <source>Conectare</source>
        <translation>Connect</translation>
    </message>
    <message id="Stare Conexiune">
        <source>Stare Conexiune</source>
        <translation>Connection State</translation>
    </message>
    <message id="Conexiune Inactiva">
        <source>Conexiune Inactiva</source>
        <translation>Connection Inactive</translation>
    </message>
    <message id="Conectare Prin :">
        <source>Conectare Prin :</source>
        <translation>Connect By :</translation>
    </message>
    <message id="Eroare">
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message id="User sau port invalid">
        <source>User sau port invalid</source>
        <translation>User or port not valid</translation>
    </message>
    <message id="Eroare in crearea conexiunii">
        <source>Eroare in crearea conexiunii</source>
        <translation>Error while making the connection</translation>
    </message>
    <message id="Asteapta ( User: ">
        <source>Asteapta ( User: </source>
        <translation>Waiting ( User: </translation>
    </message>
    <message id="Accesare : ( User: ">
        <source>Accesare : ( User: </source>
        <translation>Access : ( User: </translation>
    </message>
    <message id="Conectare ( User: ">
        <source>Conectare ( User: </source>
        <translation>Connecting ( User: </translation>
    </message>
    <message id="Serverul nu accepta">
        <source>Serverul nu accepta</source>
        <translation>The server does not accept</translation>
    </message>
    <message id="Lista de Jocuri">
        <source>Lista de Jocuri</source>
        <translation>Games List</translation>
    </message>
    <message id="Castigate :">
        <source>Castigate :</source>
        <translation>Won :</translation>
    </message>
    <message id="Inchide">
        <source>Inchide</source>
        <translation>Close</translation>
    </message>
    <message id="Jocul nu a putut fi salvat in lista de jocuri (%1): %2">
        <source>Jocul nu a putut fi salvat in lista de jocuri (%1): %2</source>
        <translation>The game could not be saved in the games list (%1): %2</translation>
    </message>
    <message id="Fisierul %1 are %2 jocuri, prea multe pentru a fi aratate toate: lista arata ultimele %3. Fisierul ramane intreg, iar jocurile noi se adauga la sfarsitul lui.">
        <source>Fisierul %1 are %2 jocuri, prea multe pentru a fi aratate toate: lista arata ultimele %3. Fisierul ramane intreg, iar jocurile noi se adauga la sfarsitul lui.</source>
        <translation>The file %1 has %2 games, too many to show them all: the list shows the last %3. The file stays whole, and new games are added at its end.</translation>
    </message>
    <message id="Suntei sigur ca vreti sa stergeti toate jocurile din lista ?">
        <source>Suntei sigur ca vreti sa stergeti toate jocurile din lista ?</source>
        <translation>Are you sure you want to delete every game in the list ?</translation>
    </message>
    <message id="Resetare">
        <source>Resetare</source>
        <translation>Reset</translation>
    </message>
    <message id="Adversar">
        <source>Adversar</source>
        <translation>Opponent</translation>
    </message>
    <message id="Victorie">
        <source>Victorie</source>
        <translation>Victory</translation>
    </message>
    <message id="Lovituri">
        <source>Lovituri</source>
        <translation>Bombs</translation>
    </message>
    <message id="Data si Ora">
        <source>Data si Ora</source>
        <translation>Date and Time</translation>
    </message>
    <message id="   DA">
        <source>   DA</source>
        <translation>   YES</translation>
    </message>
    <message id="   NU">
        <source>   NU</source>
        <translation>   NO</translation>
    </message>
    <message id="Ajutor Korvalis">
        <source>Ajutor Korvalis</source>
        <translation>Korvalis Help</translation>
    </message>
    <message id="Inapoi">
        <source>Inapoi</source>
        <translation>Back</translation>
    </message>
    <message id="Inainte &gt;">
        <source>Inainte &gt;</source>
        <translation>Forward &gt;</translation>
    </message>
    <message id="Cuprins">
        <source>Cuprins</source>
        <translation>Contents</translation>
    </message>
    <message id="Cauta:">
        <source>Cauta:</source>
        <translation>Find:</translation>
    </message>
    <message id="text din pagina (Enter: urmatorul)">
        <source>text din pagina (Enter: urmatorul)</source>
        <translation>text in the page (Enter: next)</translation>
    </message>
    <message id="Pagina de ajutor aratata inainte">
        <source>Pagina de ajutor aratata inainte</source>
        <translation>The help page shown before</translation>
    </message>
    <message id="Inainte">
        <source>Inainte</source>
        <translation>Forward</translation>
    </message>
    <message id="Pagina de ajutor de dupa cea aratata">
        <source>Pagina de ajutor de dupa cea aratata</source>
        <translation>The help page after the one shown</translation>
    </message>
    <message id="Cauta in pagina">
        <source>Cauta in pagina</source>
        <translation>Find in the page</translation>
    </message>
    <message id="Subiectele ajutorului">
        <source>Subiectele ajutorului</source>
        <translation>The help's topics</translation>
    </message>
    <message id="Textul ajutorului">
        <source>Textul ajutorului</source>
        <translation>The help's text</translation>
    </message>
    <message id="Textul nu a fost gasit in aceasta pagina.">
        <source>Textul nu a fost gasit in aceasta pagina.</source>
        <translation>The text was not found in this page.</translation>
    </message>
    <message id="Fisierul de ajutor %1 nu a fost gasit.">
        <source>Fisierul de ajutor %1 nu a fost gasit.</source>
        <translation>The help file %1 was not found.</translation>
    </message>
    <message id="Cautat langa program si in %1.">
        <source>Cautat langa program si in %1.</source>
        <translation>Looked for beside the program and in %1.</translation>
    </message>
    <message id="Subiectul %1 nu exista in fisierul de ajutor.">
        <source>Subiectul %1 nu exista in fisierul de ajutor.</source>
        <translation>The topic %1 is not in the help file.</translation>
    </message>
    <message id="Nu exista ajutor pentru contextul %1.">
        <source>Nu exista ajutor pentru contextul %1.</source>
        <translation>There is no help for context %1.</translation>
    </message>
    <message id="Ascunde Chatul">
        <source>Ascunde Chatul</source>
        <translation>Hide Chat</translation>
    </message>
    <message id="Serge Ultimul">
        <source>Serge Ultimul</source>
        <translation>Remove Last</translation>
    </message>
    <message id="Portiune pentru Chat">
        <source>Portiune pentru Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="Bombardeaza">
        <source>Bombardeaza</source>
        <translation>Bomb</translation>
    </message>
    <message id="Sterge">
        <source>Sterge</source>
        <translation>Clear</translation>
    </message>
    <message id="Continua">
        <source>Continua</source>
        <translation>Continue</translation>
    </message>
    <message id="&amp;Fisier">
        <source>&amp;Fisier</source>
        <translation>&amp;File</translation>
    </message>
    <message id="&amp;Lista Jocuri">
        <source>&amp;Lista Jocuri</source>
        <translation>&amp;Games List</translation>
    </message>
    <message id="&amp;Iesire">
        <source>&amp;Iesire</source>
        <translation>E&amp;xit</translation>
    </message>
    <message id="&amp;Joc">
        <source>&amp;Joc</source>
        <translation>&amp;Game</translation>
    </message>
    <message id="C&amp;onectare la Server">
        <source>C&amp;onectare la Server</source>
        <translation>C&amp;onnect to Server</translation>
    </message>
    <message id="C&amp;reare Server">
        <source>C&amp;reare Server</source>
        <translation>C&amp;reate Server</translation>
    </message>
    <message id="Impotriva Calc&amp;ulatorului">
        <source>Impotriva Calc&amp;ulatorului</source>
        <translation>Against the Comp&amp;uter</translation>
    </message>
    <message id="&amp;Deconectare/Oprire">
        <source>&amp;Deconectare/Oprire</source>
        <translation>&amp;Disconnect/Stop</translation>
    </message>
    <message id="&amp;Optiuni">
        <source>&amp;Optiuni</source>
        <translation>&amp;Options</translation>
    </message>
    <message id="&amp;Marire">
        <source>&amp;Marire</source>
        <translation>&amp;Enlarge</translation>
    </message>
    <message id="&amp;Fereastra Principala">
        <source>&amp;Fereastra Principala</source>
        <translation>&amp;Main Window</translation>
    </message>
    <message id="&amp;Restul Ferestrelor">
        <source>&amp;Restul Ferestrelor</source>
        <translation>&amp;Other Windows</translation>
    </message>
    <message id="&amp;Sunet">
        <source>&amp;Sunet</source>
        <translation>&amp;Sound</translation>
    </message>
    <message id="&amp;Opreste">
        <source>&amp;Opreste</source>
        <translation>&amp;Turn Off</translation>
    </message>
    <message id="&amp;Comentarii">
        <source>&amp;Comentarii</source>
        <translation>&amp;Commentary</translation>
    </message>
    <message id="&amp;Culori">
        <source>&amp;Culori</source>
        <translation>&amp;Colours</translation>
    </message>
    <message id="Salvare &amp;Optiuni">
        <source>Salvare &amp;Optiuni</source>
        <translation>Save &amp;Options</translation>
    </message>
    <message id="&amp;Limba">
        <source>&amp;Limba</source>
        <translation>&amp;Language</translation>
    </message>
    <message id="&amp;Ajutor">
        <source>&amp;Ajutor</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="&amp;General">
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message id="&amp;Despre">
        <source>&amp;Despre</source>
        <translation>&amp;About</translation>
    </message>
    <message id="Limba aleasa nu a putut fi pastrata: ">
        <source>Limba aleasa nu a putut fi pastrata: </source>
        <translation>The language chosen could not be kept: </translation>
    </message>
    <message id="Limba">
        <source>Limba</source>
        <translation>Language</translation>
    </message>
    <message id="Limba aleasa se va folosi de la urmatoarea pornire a programului.">
        <source>Limba aleasa se va folosi de la urmatoarea pornire a programului.</source>
        <translation>The language chosen is used from the next start of the program.</translation>
    </message>
    <message id="&amp;Porneste">
        <source>&amp;Porneste</source>
        <translation>&amp;Turn On</translation>
    </message>
    <message id="Optiunile nu au putut fi salvate (%1): %2">
        <source>Optiunile nu au putut fi salvate (%1): %2</source>
        <translation>The options could not be saved (%1): %2</translation>
    </message>
    <message id="Optiuni">
        <source>Optiuni</source>
        <translation>Options</translation>
    </message>
    <message id="Optiunile au fost salvate">
        <source>Optiunile au fost salvate</source>
        <translation>The options were saved</translation>
    </message>
    <message id="&amp;Da">
        <source>&amp;Da</source>
        <translation>&amp;Yes</translation>
    </message>
    <message id="&amp;Nu">
        <source>&amp;Nu</source>
        <translation>&amp;No</translation>
    </message>
    <message id="Serverul este inactiv">
        <source>Serverul este inactiv</source>
        <translation>The server is inactive</translation>
    </message>
    <message id="Creare Server">
        <source>Creare Server</source>
        <translation>Create Server</translation>
    </message>
    <message id="Starea Serverului">
        <source>Starea Serverului</source>
        <translation>Server State</translation>
    </message>
    <message id="Creaza">
        <source>Creaza</source>
        <translation>Create</translation>
    </message>
    <message id="Respinge">
        <source>Respinge</source>
        <translation>Refuse</translation>
    </message>
    <message id="Anunta in reteaua locala">
        <source>Anunta in reteaua locala</source>
        <translation>Announce on the local network</translation>
    </message>
    <message id="Deschide portul in router">
        <source>Deschide portul in router</source>
        <translation>Open the port on the router</translation>
    </message>
    <message id="Alegerea nu a putut fi pastrata: ">
        <source>Alegerea nu a putut fi pastrata: </source>
        <translation>The choice could not be kept: </translation>
    </message>
    <message id="Adresa IPv6 pentru internet: %1 : %2">
        <source>Adresa IPv6 pentru internet: %1 : %2</source>
        <translation>IPv6 address for the internet: %1 : %2</translation>
    </message>
    <message id="Eroare Port">
        <source>Eroare Port</source>
        <translation>Port Error</translation>
    </message>
    <message id="Port Invalid">
        <source>Port Invalid</source>
        <translation>Port Not Valid</translation>
    </message>
    <message id="1 bomba">
        <source>1 bomba</source>
        <translation>1 bomb</translation>
    </message>
    <message id=" de bombe">
        <source> de bombe</source>
        <translation> bombs</translation>
    </message>
    <message id=" bombe">
        <source> bombe</source>
        <translation> bombs</translation>
    </message>
    <message id=" - Asteptati flota adversarului">
        <source> - Asteptati flota adversarului</source>
        <translation> - Waiting for the opponent's fleet</translation>
    </message>
    <message id=" - Asezati avioanele">
        <source> - Asezati avioanele</source>
        <translation> - Place your aircraft</translation>
    </message>
    <message id=" - Randul tau">
        <source> - Randul tau</source>
        <translation> - Your turn</translation>
    </message>
    <message id=" - Randul adversarului">
        <source> - Randul adversarului</source>
        <translation> - The opponent's turn</translation>
    </message>
    <message id=" - Ai castigat">
        <source> - Ai castigat</source>
        <translation> - You won</translation>
    </message>
    <message id=" - Ai pierdut">
        <source> - Ai pierdut</source>
        <translation> - You lost</translation>
    </message>
    <message id="Portul trebuie sa fie un numar">
        <source>Portul trebuie sa fie un numar</source>
        <translation>The port must be a number</translation>
    </message>
</context>
</TS>
